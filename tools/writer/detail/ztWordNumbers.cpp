/*
 * Numbers words with an open-addressing table. Number grows the table before it would pass three
 * quarters full. Find probes linearly from the hash for a slot whose hash and head match. A new
 * word is appended to m_text with its NUL and gets the next number. A slot stores number + 1, so
 * zero marks it empty.
 */
#include "tools/writer/detail/ztWordNumbers.h"

#include <cstring>
#include <functional>

namespace {

const size_t kFirstSlots = 1024;

PRUint32 HashOf(std::string_view word) {
  const size_t hash = std::hash<std::string_view>()(word);
  // Folds the high 32 bits into the low ones, so a 64-bit size_t keeps their influence in the
  // PRUint32 a slot holds.
  return static_cast<PRUint32>(hash ^ (static_cast<PRUint64>(hash) >> 32));
}

// The word's length (up to 255) in the low byte and its first 7 bytes above: two words of up
// to 7 bytes are the same when their heads are.
PRUint64 HeadOf(std::string_view word) {
  const size_t bytes = word.size() < 7 ? word.size() : 7;
  PRUint8 head[8] = {0};
  std::memcpy(head + 1, word.data(), bytes);
  // The length is capped at 255. Words that long are longer than 7 bytes, so they are always
  // compared whole.
  head[0] = static_cast<PRUint8>(word.size() < 255 ? word.size() : 255);
  PRUint64 value = 0;
  std::memcpy(&value, head, sizeof(value));
  return value;
}

}  // namespace

ztWordNumbers::Slot& ztWordNumbers::Find(PRUint32 hash, PRUint64 head, std::string_view word) {
  const size_t mask = m_slots.size() - 1;
  // The size is a power of two, so masking wraps the probe. The loop ends because the table is
  // never above three quarters full and so always has an empty slot.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = m_slots[i];
    if (slot.m_uNumber == 0) return slot;
    if (slot.m_uHash != hash || slot.m_uHead != head) continue;
    // For 7 bytes or fewer, equal heads mean equal length and equal bytes. Longer words are
    // compared with the stored text.
    if (word.size() <= 7 || Word(slot.m_uNumber - 1) == word) return slot;
  }
}

void ztWordNumbers::Grow() {
  // The swap leaves m_slots as the new, empty table and old holding the former slots. Each slot is
  // reinserted with its stored hash and head, without hashing the text again.
  std::vector<Slot> old(m_slots.empty() ? kFirstSlots : 2 * m_slots.size());
  old.swap(m_slots);
  for (const Slot& slot : old) {
    if (slot.m_uNumber != 0) Find(slot.m_uHash, slot.m_uHead, Word(slot.m_uNumber - 1)) = slot;
  }
}

PRUint32 ztWordNumbers::Number(const char* text, size_t length) {
  // On an empty table, 4 * 1 > 0, so the first call grows the table to 1024 slots. With 1024
  // slots, it grows when 768 words are numbered (4 * 769 = 3076 > 3072), even if the word is
  // already known.
  if (4 * (static_cast<size_t>(GetCount()) + 1) > 3 * m_slots.size()) Grow();
  const std::string_view word(text, length);
  const PRUint32 hash = HashOf(word);
  const PRUint64 head = HeadOf(word);
  Slot& slot = Find(hash, head, word);
  if (slot.m_uNumber == 0) {
    m_text.append(text, length).push_back('\0');
    // The size after the NUL is where the next word begins; Word subtracts 1 for the NUL.
    m_starts.push_back(m_text.size());
    slot.m_uHash = hash;
    slot.m_uHead = head;
    // GetCount already includes the new word, so this is its number + 1.
    slot.m_uNumber = GetCount();
  }
  return slot.m_uNumber - 1;
}

std::vector<std::string> ztWordNumbers::TakeWords() {
  // Swapping with an empty vector frees the table's memory.
  std::vector<Slot>().swap(m_slots);
  std::vector<std::string> words;
  words.reserve(GetCount());
  for (PRUint32 w = 0; w < GetCount(); ++w) words.emplace_back(Word(w));
  std::string().swap(m_text);
  // Back to {0}, so GetCount is 0.
  m_starts.assign(1, 0);
  return words;
}
