#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Bytes in one pointer, shared between copies: a copy takes a reference
// instead of the bytes, and a change first makes the bytes its own when
// others share them. Empty bytes hold nothing at all. Copies may be made,
// read and dropped on several threads at once; one object is changed by one
// thread at a time, as with std::string.
class SharedBytes {
 public:
  SharedBytes() noexcept = default;
  explicit SharedBytes(std::string_view bytes) { Assign(bytes); }
  SharedBytes(const SharedBytes& other) noexcept : rep_(other.rep_) { Retain(); }
  SharedBytes(SharedBytes&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
  SharedBytes& operator=(const SharedBytes& other) noexcept {
    if (rep_ != other.rep_) {
      other.Retain();
      Release();
      rep_ = other.rep_;
    }
    return *this;
  }
  SharedBytes& operator=(SharedBytes&& other) noexcept {
    if (this != &other) {
      Release();
      rep_ = std::exchange(other.rep_, nullptr);
    }
    return *this;
  }
  ~SharedBytes() { Release(); }

  const std::string& Get() const { return rep_ != nullptr ? rep_->bytes : EmptyBytes(); }
  bool IsEmpty() const { return rep_ == nullptr || rep_->bytes.empty(); }
  // Equal bytes; the same shared bytes are equal without a look at them.
  bool Equals(const SharedBytes& other) const { return rep_ == other.rep_ || Get() == other.Get(); }

  // The bytes to be changed, no longer shared with any copy.
  std::string& Mutable();
  // Gives up the bytes: empty again.
  void Clear() noexcept {
    Release();
    rep_ = nullptr;
  }
  // Takes a copy of the bytes (nothing for none), reusing bytes of its own.
  void Assign(std::string_view bytes);
  // A copy whose bytes are its own, shared with nothing.
  SharedBytes PrivateCopy() const { return SharedBytes(std::string_view(Get())); }

  // For copies made in number (TextCopies): count references taken at once;
  // a copy that takes one of those taken before; count of them given back
  // unused (the bytes keep the reference of this object).
  void RetainMany(std::uint32_t count) const noexcept {
    if (rep_ != nullptr) rep_->refs.fetch_add(count, std::memory_order_relaxed);
  }
  static SharedBytes FromRetained(const SharedBytes& source) noexcept {
    SharedBytes copy;
    copy.rep_ = source.rep_;
    return copy;
  }
  void ReleaseMany(std::uint32_t count) const noexcept {
    if (rep_ != nullptr) rep_->refs.fetch_sub(count, std::memory_order_release);
  }

 private:
  struct Rep {
    explicit Rep(std::string_view text) : bytes(text) {}
    std::atomic<std::uint32_t> refs{1};
    std::string bytes;
  };

  static const std::string& EmptyBytes();
  bool IsShared() const { return rep_->refs.load(std::memory_order_acquire) != 1; }
  void Retain() const noexcept {
    if (rep_ != nullptr) rep_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() noexcept;

  Rep* rep_ = nullptr;
};
