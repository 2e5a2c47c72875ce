#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ListSampleData.h"
#include "lists/CListDocument.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

// The list sample data in memory on a document of the lists (today is
// 10 March 2009), with the customer list shown.
class ListDocumentFixture : public ::testing::Test {
 protected:
  ListDocumentFixture() {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    doc = MakeDocument();
  }

  static std::unique_ptr<CListDocument> MakeDocument() {
    auto document = std::make_unique<CListDocument>();
    list_sample::Fill(document->Databases);
    document->ShowList(kKunde, CListDocument::kModeAll, false);
    return document;
  }

  TestPlatform platform;
  std::unique_ptr<CListDocument> doc;
};
