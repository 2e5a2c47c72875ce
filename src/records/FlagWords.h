#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Flags packed into 32-bit words: flag i is bit i mod 32 of word i div 32.
// Indexes outside 0..count-1 read as clear and are never written.
template <std::size_t N>
bool GetFlagBit(const std::array<std::uint32_t, N>& words, int count, int i) {
  if (i < 0 || i >= count || static_cast<std::size_t>(i / 32) >= N) return false;
  return ((words[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U) != 0;
}

template <std::size_t N>
void SetFlagBit(std::array<std::uint32_t, N>& words, int count, int i, bool on) {
  if (i < 0 || i >= count || static_cast<std::size_t>(i / 32) >= N) return;
  const std::uint32_t bit = 1U << (i % 32);
  std::uint32_t& word = words[static_cast<std::size_t>(i / 32)];
  word = on ? (word | bit) : (word & ~bit);
}

// Word i of the array, 0 outside it; setting outside it does nothing.
template <std::size_t N>
std::uint32_t GetFlagWord(const std::array<std::uint32_t, N>& words, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? words[static_cast<std::size_t>(i)] : 0U;
}

template <std::size_t N>
void SetFlagWord(std::array<std::uint32_t, N>& words, int i, std::uint32_t value) {
  if (i >= 0 && static_cast<std::size_t>(i) < N) words[static_cast<std::size_t>(i)] = value;
}
