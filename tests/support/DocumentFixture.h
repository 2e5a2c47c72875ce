#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/CPelkDoc.h"

// The application test base with a document over empty databases; the
// profile's record of writes starts after the document was built.
class DocumentFixture : public AppTestBase {
 protected:
  CPelkDoc& Doc() {
    if (!doc_) {
      WriteEmptyDatabases();
      doc_ = std::make_unique<CPelkDoc>();
      profile.writes.clear();
    }
    return *doc_;
  }

  void TearDown() override {
    if (doc_) doc_->DiscardAtExit();
    doc_.reset();
  }

  std::vector<std::string> Writes() const { return profile.writes; }

 private:
  std::unique_ptr<CPelkDoc> doc_;
};
