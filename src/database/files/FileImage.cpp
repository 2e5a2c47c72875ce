#include "database/files/FileImage.h"

#include "records/SafeFileWriter.h"

FileImage::FileImage(std::size_t parts) {
  parts_.reserve(parts);
  for (std::size_t i = 0; i < parts; ++i) parts_.push_back(CArchive::StoreToMemory());
}

std::vector<std::string_view> FileImage::Bytes() {
  std::vector<std::string_view> bytes;
  bytes.reserve(parts_.size());
  for (CArchive& part : parts_) bytes.emplace_back(part.GetBytes());
  return bytes;
}

std::size_t FileImage::GetSize() {
  std::size_t size = 0;
  for (CArchive& part : parts_) size += part.GetBytes().size();
  return size;
}

void FileImage::WriteTo(SafeFileWriter& writer) { writer.Write(Bytes()); }
