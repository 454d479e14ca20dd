/*
 * Implements the autocomplete session. OnStartLookup lower-cases the typed text, derives its
 * level-0 key and its level-1 start record, and then builds the list in one of two ways: ReuseList
 * copies the previous results, and ComputeList walks the configured levels through Walk and Emit.
 * Report then hands the list and its default index to the listener. m_iDefaultIndex is shared
 * state: each list builder resets it, the first item that Matches the search text sets it, and
 * Report reads it. m_uCachedKey, m_uCachedStart and m_bCachedWhole decide whether the next look-up
 * may reuse the list.
 */
#include "services/ztautocomplete/ztAutoComplete.h"

#include <cstdio>
#include <new>

#include "core/ZTErrors.h"
#include "find/ztfTypes.h"
#include "platform/xpcom/nsIAutoCompleteItem.h"
#include "platform/xpcom/nsIComponentManager.h"
#include "platform/xpcom/nsMemory.h"
#include "platform/xpcom/nsXPCOM.h"
#include "platform/xpcom/ztPlatformContracts.h"
#include "services/ztautocomplete/ztAutoCompleteKey.h"

namespace {

// The listener's statuses.
const PRInt32 kNoSuggestion = 0;
const PRInt32 kSuggestions = 1;
// Reported for texts of fewer than two code units, before any key or record is looked at.
const PRInt32 kTooShort = 2;

// The failure that a record-set look-up returns when nothing matches. OnStartLookup reports it as
// kNoSuggestion, and StartOf turns it into a start past the end.
const nsresult kNoKeyRecord = NS_ERROR_GENERATE_FAILURE(NS_ERROR_MODULE_GENERAL, ZT_E_NOTFOUND);

ztUTF16String Wide(const std::string& utf8) {
  ztUTF16String out;
  ztAppendUTF8AsUTF16(utf8.data(), utf8.size(), &out);
  return out;
}

// Makes an empty results object by class ID through the component manager. The reference is
// written to results for the caller.
nsresult NewResults(nsIAutoCompleteResults** results) {
  static const nsCID kResults = ZT_AUTOCOMPLETERESULTS_CID;
  nsCOMPtr<nsIComponentManager> manager;
  nsresult rv = NS_GetComponentManager(getter_AddRefs(manager));
  if (NS_FAILED(rv)) return rv;
  return manager->CreateInstance(kResults, nullptr, NS_GET_IID(nsIAutoCompleteResults),
                                 reinterpret_cast<void**>(results));
}

// Shared body of the two getters: it rejects a null out pointer and otherwise copies value.
nsresult Read(PRInt32 value, PRInt32* out) {
  if (!out) return NS_ERROR_NULL_POINTER;
  *out = value;
  return NS_OK;
}

// A successful GetItems that yields no array is turned into a failure, so callers may use items
// without checking it.
nsresult ItemsOf(nsIAutoCompleteResults* results, nsISupportsArray** items) {
  nsresult rv = results->GetItems(items);
  if (NS_SUCCEEDED(rv) && !*items) rv = NS_ERROR_NULL_POINTER;
  return rv;
}

}  // namespace

nsresult ztAutoComplete::InitComponent() {
  // nothrow new reports allocation failure as NS_ERROR_OUT_OF_MEMORY instead of throwing.
  m_lowerCaser = new (std::nothrow) ztLowerCaser();
  return m_lowerCaser ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
}

nsresult ztAutoComplete::SetSource(PRUint32 level, ztIXRecordSet* recordSet,
                                   const char* valueSeparator, const char* matchSeparator,
                                   const char* fieldSeparator, const char* textField,
                                   const char* secondTextField, const char* linkField,
                                   const char* targetField) {
  if (level >= kLevels) return NS_ERROR_INVALID_ARG;
  // The old level is dropped before the new one is configured. A failed Configure therefore leaves
  // the level empty rather than keeping the previous source.
  m_levels[level].reset();
  auto made = std::make_unique<ztAutoCompleteLevel>();
  nsresult rv = made->Configure(recordSet, valueSeparator, matchSeparator, fieldSeparator,
                                textField, secondTextField, linkField, targetField);
  if (NS_SUCCEEDED(rv)) m_levels[level] = std::move(made);
  return rv;
}

nsresult ztAutoComplete::GetIgnoreCase(PRInt32* ignoreCase) {
  return Read(m_iIgnoreCase, ignoreCase);
}

nsresult ztAutoComplete::SetIgnoreCase(PRInt32 ignoreCase) {
  m_iIgnoreCase = ignoreCase;
  return NS_OK;
}

nsresult ztAutoComplete::GetExactMatch(PRInt32* exactMatch) {
  return Read(m_iExactMatch, exactMatch);
}

nsresult ztAutoComplete::SetExactMatch(PRInt32 exactMatch) {
  m_iExactMatch = exactMatch;
  return NS_OK;
}

nsresult ztAutoComplete::SetSimplifier(ztIXStringSimplifier* simplifier) {
  m_simplifier = simplifier;
  return NS_OK;
}

nsresult ztAutoComplete::Matches(const ztUTF16String& candidate, const ztUTF16String& s,
                                 bool* match) {
  *match = false;
  // A candidate shorter than s cannot begin with s.
  if (s.size() > candidate.size()) return NS_OK;
  ztUTF16String cut = candidate.substr(0, s.size());
  // With ignore-case, only the candidate's prefix of s's length is lower-cased; OnStartLookup then
  // passes s already lower-cased. Without exact match, any prefix ordered at or after s counts:
  // for s "ab", candidates "ab…" and "ac…" both match.
  if (m_iIgnoreCase) {
    nsresult rv = m_lowerCaser->Lower(candidate.substr(0, s.size()), &cut);
    if (NS_FAILED(rv)) return rv;
  }
  *match = m_iExactMatch ? cut == s : cut >= s;
  return NS_OK;
}

nsresult ztAutoComplete::Emit(PRUint32 depth, PRUint32 leaf, const ztUTF16String& s,
                              nsISupportsArray* items) {
  std::string value, match;
  // Joins the texts of levels 1 to depth. After each text except the last, value takes the value
  // separator of that level and match takes its match separator. For example, depth 2 with texts
  // "a" and "b" and value separator " / " gives "a / b".
  for (PRUint32 j = 1; j <= depth; ++j) {
    value += m_texts[j];
    match += m_texts[j];
    if (j < depth) {
      value += m_levels[j]->ValueSeparator();
      match += m_levels[j]->MatchSeparator();
    }
  }
  // The item's comment is the leaf record number in decimal, and 16 bytes hold any 32-bit value.
  char comment[16];
  std::snprintf(comment, sizeof comment, "%u", leaf);
  nsCOMPtr<nsIAutoCompleteItem> item;
  if (NS_FAILED(ztCreateInstance(ZT_AUTOCOMPLETE_ITEM_CONTRACTID, NS_GET_IID(nsIAutoCompleteItem),
                                 getter_VoidRefs(item))) ||
      NS_FAILED(item->SetValue(Wide(value).c_str())) ||
      NS_FAILED(item->SetComment(Wide(comment).c_str()))) {
    return NS_ERROR_FAILURE;
  }
  PRUint32 count = 0;
  nsresult rv = items->Count(&count);
  // Only the first item whose match string Matches s becomes the default. Its index is the item
  // count taken before this item is appended.
  if (NS_SUCCEEDED(rv) && m_iDefaultIndex < 0) {
    bool hit = false;
    rv = Matches(Wide(match), s, &hit);
    if (hit) m_iDefaultIndex = static_cast<PRInt32>(count);
  }
  // The item is appended only when Count and Matches both succeeded.
  return NS_SUCCEEDED(rv) ? items->AppendElement(item.get()) : rv;
}

nsresult ztAutoComplete::Walk(const ztUTF16String& s, nsISupportsArray* items) {
  // Walks depth-first. The cursor of level L yields record numbers of level L+1, so m_levels acts
  // as a stack of cursors, and m_texts[1..level] holds the texts of the current path.
  PRUint32 level = 0, emitted = 0;
  nsresult rv = NS_OK;
  // Ends on a failure, or when level 0 is exhausted and no deeper level is open.
  while (NS_SUCCEEDED(rv) && (level != 0 || m_levels[0]->HasNext())) {
    ztAutoCompleteLevel& here = *m_levels[level];
    if (!here.HasNext()) {
      // An exhausted level hands control back to its parent and moves the parent past the record
      // just walked.
      m_levels[--level]->Advance();
      continue;
    }
    PRUint32 target = 0;
    rv = here.Current(&target);
    if (NS_FAILED(rv)) break;
    // The target is entered as an inner node only when a level two further down is configured;
    // otherwise it ends a path. The parent's cursor is left in place until the child is exhausted.
    if (level + 2 < kLevels && m_levels[level + 2]) {
      ++level;
      rv = m_levels[level]->Load(target);
      if (NS_SUCCEEDED(rv)) rv = m_levels[level]->Text(target, &m_texts[level]);
      continue;
    }
    rv = m_levels[level + 1]->Text(target, &m_texts[level + 1]);
    if (NS_SUCCEEDED(rv)) rv = Emit(level + 1, target, s, items);
    // Reaching the limit stops the walk and marks the list as not whole, so the next look-up will
    // not reuse it.
    if (++emitted == kMaxSuggestions) {
      m_bCachedWhole = false;
      break;
    }
    here.Advance();
  }
  return rv;
}

nsresult ztAutoComplete::StartOf(const ztUTF16String& lower, PRUint32* start) {
  *start = 0;
  ztIXRecordSet* level1 = m_levels[1]->RecordSet();
  nsCOMPtr<ztIXField> lookup;
  // Without a lookup field, or if getting one fails, start stays 0 and level 0 is walked from its
  // first target.
  if (NS_FAILED(level1->GetLookupField(getter_AddRefs(lookup))) || !lookup) return NS_OK;
  PRUnichar* simplified = nullptr;
  // Simplifying is optional. Without a simplifier, or if it writes nothing, the lower-cased text
  // itself is looked up.
  nsresult rv = m_simplifier ? m_simplifier->Simplify(lower.c_str(), &simplified) : NS_OK;
  if (NS_FAILED(rv)) return rv;
  rv = level1->LookupText(simplified ? simplified : lower.c_str(), ztfLookupEqualOrAfter, start);
  NS_Free(simplified);
  // No level-1 record lies at or after the text, so start is set beyond the records and the Seek
  // in ComputeList lands past the key's targets.
  if (rv == kNoKeyRecord) *start = PR_UINT32_MAX;
  return rv == kNoKeyRecord ? NS_OK : rv;
}

nsresult ztAutoComplete::ComputeList(PRUint32 key, PRUint32 start, const ztUTF16String& s,
                                     nsIAutoCompleteResults** results) {
  nsCOMPtr<nsIAutoCompleteResults> made;
  nsCOMPtr<nsISupportsArray> items;
  nsresult rv = NewResults(getter_AddRefs(made));
  if (NS_SUCCEEDED(rv)) rv = ItemsOf(made.get(), getter_AddRefs(items));
  // Reset before the walk so that Emit picks the first matching item of this list.
  m_iDefaultIndex = -1;
  PRUint32 record = 0;
  // Finds the level-0 record for key. A key without a record yields kNoKeyRecord, which
  // OnStartLookup reports as no suggestion.
  if (NS_SUCCEEDED(rv)) rv = m_levels[0]->RecordSet()->LookupUNum(key, 0, &record);
  if (NS_SUCCEEDED(rv)) rv = m_levels[0]->Load(record);
  // Lets a list begin partway through a key: targets below start, that is level-1 records that
  // sort before the typed text, are skipped.
  if (NS_SUCCEEDED(rv)) rv = m_levels[0]->Seek(start);
  // Assumed whole until Walk reaches kMaxSuggestions.
  m_bCachedWhole = true;
  if (NS_SUCCEEDED(rv)) rv = Walk(s, items.get());
  // On failure, results is not written and the partly built list is released with made.
  if (NS_FAILED(rv)) return rv;
  *results = made.get();
  (*results)->AddRef();
  return NS_OK;
}

nsresult ztAutoComplete::ReuseList(nsIAutoCompleteResults* previous, const ztUTF16String& s,
                                   nsIAutoCompleteResults** results) {
  nsCOMPtr<nsIAutoCompleteResults> made;
  nsCOMPtr<nsISupportsArray> items, old;
  nsresult rv = NewResults(getter_AddRefs(made));
  if (NS_SUCCEEDED(rv)) rv = ItemsOf(made.get(), getter_AddRefs(items));
  if (NS_SUCCEEDED(rv)) rv = ItemsOf(previous, getter_AddRefs(old));
  PRUint32 count = 0;
  if (NS_SUCCEEDED(rv)) rv = old->Count(&count);
  // The previous items are shared by reference into a new array, and the default is recomputed for
  // the new s.
  m_iDefaultIndex = -1;
  for (PRUint32 i = 0; i < count && NS_SUCCEEDED(rv); ++i) {
    nsCOMPtr<nsISupports> element;
    nsCOMPtr<nsIAutoCompleteItem> item;
    PRUnichar* value = nullptr;
    rv = old->GetElementAt(i, getter_AddRefs(element));
    if (NS_SUCCEEDED(rv)) rv = items->AppendElement(element.get());
    // Once a default is found, the remaining items are only copied.
    if (NS_FAILED(rv) || m_iDefaultIndex >= 0) continue;
    // An item that is not an autocomplete item, or whose value cannot be read, is copied but
    // cannot become the default. Here the item's value is matched, whereas Emit matched the
    // match-separator form.
    if (NS_SUCCEEDED(item.QueryFrom(element.get())) && NS_SUCCEEDED(item->GetValue(&value))) {
      bool hit = false;
      rv = Matches(ztUTF16String(value), s, &hit);
      if (hit) m_iDefaultIndex = static_cast<PRInt32>(i);
      NS_Free(value);
    }
  }
  if (NS_FAILED(rv)) return rv;
  *results = made.get();
  (*results)->AddRef();
  return NS_OK;
}

nsresult ztAutoComplete::Report(const ztUTF16String& text, nsIAutoCompleteResults* results,
                                nsIAutoCompleteListener* listener) {
  nsCOMPtr<nsISupportsArray> items;
  PRUint32 count = 0;
  nsresult rv = results->SetSearchString(text.c_str());
  if (NS_SUCCEEDED(rv)) rv = ItemsOf(results, getter_AddRefs(items));
  if (NS_SUCCEEDED(rv)) rv = items->Count(&count);
  if (NS_FAILED(rv)) return rv;
  // An empty list, or one where no item matched s, is reported as kNoSuggestion with null results.
  if (count == 0 || m_iDefaultIndex < 0) {
    listener->OnAutoComplete(nullptr, kNoSuggestion);
    return NS_OK;
  }
  rv = results->SetDefaultItemIndex(m_iDefaultIndex);
  if (NS_SUCCEEDED(rv)) listener->OnAutoComplete(results, kSuggestions);
  return rv;
}

nsresult ztAutoComplete::OnStartLookup(const PRUnichar* text, nsIAutoCompleteResults* previous,
                                       nsIAutoCompleteListener* listener) {
  if (!listener) return NS_ERROR_NULL_POINTER;
  const ztUTF16String typed = text ? ztUTF16String(text) : ztUTF16String();
  // Zero or one code unit is too short, because the key needs two.
  if (typed.size() <= 1) {
    listener->OnAutoComplete(nullptr, kTooShort);
    return NS_OK;
  }
  ztUTF16String lower;
  nsresult rv = m_lowerCaser->Lower(typed, &lower);
  if (NS_FAILED(rv)) return rv;
  // The key always comes from the lower-cased text, so case does not change the level-0 record. s
  // is the text that items are matched against.
  const PRUint32 key = ztAutoCompleteKey(lower);
  const ztUTF16String& s = m_iIgnoreCase ? lower : typed;
  // Levels 0 and 1 must both be set: StartOf reads level 1 and ComputeList reads level 0.
  if (!m_levels[0] || !m_levels[1]) return NS_ERROR_NOT_INITIALIZED;
  PRUint32 start = 0;
  rv = StartOf(lower, &start);
  if (NS_FAILED(rv)) return rv;
  nsCOMPtr<nsIAutoCompleteResults> results;
  // Reuse needs three things: the same key, a previous list that was not cut at kMaxSuggestions,
  // and a start not before the cached one. For example, going from "cre" to "crem" keeps the key
  // and can only move the start forward.
  if (previous && key == m_uCachedKey && m_bCachedWhole && start >= m_uCachedStart) {
    rv = ReuseList(previous, s, getter_AddRefs(results));
  } else {
    m_uCachedKey = 0;  // no list is cached until this one is made
    rv = ComputeList(key, start, s, getter_AddRefs(results));
    // A key without a level-0 record is not an error to the caller.
    if (rv == kNoKeyRecord) {
      listener->OnAutoComplete(nullptr, kNoSuggestion);
      return NS_OK;
    }
    if (NS_SUCCEEDED(rv)) {
      // Cached only after a successful build, so a failed build leaves nothing to reuse.
      m_uCachedKey = key;
      m_uCachedStart = start;
    }
  }
  return NS_SUCCEEDED(rv) ? Report(typed, results.get(), listener) : rv;
}

nsresult ztAutoComplete::OnStopLookup() {
  // OnStartLookup reports before it returns, so there is nothing pending to stop.
  return NS_OK;
}

nsresult ztAutoComplete::OnAutoComplete(const PRUnichar* /*text*/,
                                        nsIAutoCompleteResults* /*previous*/,
                                        nsIAutoCompleteListener* /*listener*/) {
  return NS_OK;
}
