// The class identifiers of the bridge's components, as the engine's classes report them
// (the identifier rule: a wrapper's class ID is the ztID of its engine class), and the
// interfaces generated for the bridge's components answer the same identifiers.
#include <gtest/gtest.h>

#include <string>

#include "backends/cursor/ZTCursorRecordSet.h"
#include "backends/native/ZTTable.h"
#include "bridge/common/ztBridge.h"
#include "bridge/core/ZTLogger.h"
#include "bridge/interfaces/ztIXBinary.h"
#include "bridge/interfaces/ztIXCoreService.h"
#include "bridge/interfaces/ztIXFactory.h"
#include "bridge/interfaces/ztIXLogger.h"
#include "bridge/interfaces/ztIXStringSimplifier.h"
#include "core/ZTBinary.h"
#include "core/ZTRefCount.h"
#include "core/ztIStringSimplifier.h"
#include "find/ZTCursor.h"
#include "find/ZTCursorComparatorRecordWrapper.h"
#include "find/ZTCursorFilterRecordWrapper.h"
#include "find/ZTCursorFilterRemoveDuplicated.h"
#include "find/ZTCursorScorer.h"
#include "find/ZTICursorComparator.h"
#include "find/ZTICursorFilter.h"
#include "find/ZTIField.h"
#include "find/ZTIFldCollection.h"
#include "find/ZTIRecord.h"
#include "find/ZTIRecordComparator.h"
#include "find/ZTIRecordFilter.h"
#include "find/ZTIRecordSet.h"
#include "find/ZTRecordComparatorBaseField.h"
#include "find/ZTRecordComparatorChain.h"
#include "find/ZTRecordComparatorDataField.h"
#include "find/ZTRecordComparatorSNumField.h"
#include "find/ZTRecordComparatorUNumField.h"
#include "find/ZTRecordFilterJoinRSOnUNum.h"
#include "find/ZTRecordFilterUNumBitField.h"
#include "find/ztfRecordFilterUNumInCursor.h"
#include "frontends/fs/ZTFSDirectory.h"
#include "frontends/fs/ZTFSFile.h"
#include "frontends/fs/ZTFSObject.h"
#include "frontends/fs/ZTFileSystem.h"
#include "frontends/index/ZTIIndexScorer.h"
#include "frontends/index/ZTIndex.h"
#include "frontends/index/ZTIndexResult.h"
#include "frontends/index/ZTPertinenceScorer.h"
#include "frontends/index/ZTRecordFilterHtml.h"
#include "frontends/wordlist/ZTRegExpWordList.h"
#include "frontends/wordlist/ZTWildCardWordList.h"
#include "frontends/wordlist/ZTWordList.h"

namespace {

// One bridge component: part of its contract ID, its class ID as text, and a function that yields
// the engine class's ztID.
struct Row {
  // Serves as the label in failure messages and as the key the second test searches by.
  const char* contractPart;
  // Must be text that nsCID::Parse accepts, or the first test stops at this row.
  const char* cid;
  // The identifier of the wrapped engine class; null for service components.
  const ztID& (*engineId)();
};

// 45 rows, one per bridge component across the modules. Six rows have a null engineId: the find
// service, core service, factory, filter service, rdfdatasource and auto-complete rows. Those six
// get only the parse check. If a contract part appeared twice, the second test would use the later
// row.
const Row kRows[] = {
    {"zt_find_service;3", "dfde017d-e79e-4c14-94e6-8260e8895063", nullptr},
    {"zt_record_set;3", "c0b2968e-cedf-47a4-8dc6-72fd15dbda67", &ZTIRecordSet::GetZTIID},
    {"zt_record;3", "d4fc758a-3338-4017-8bf1-3caaec7ecf23", &ZTIRecord::GetZTIID},
    {"zt_field;3", "364e2fd7-9995-426d-bad7-e35fbd5aea1c", &ZTIField::GetZTIID},
    {"zt_fld_collection;3", "4c423b76-2afd-4b14-9cf8-2e45614c36c5", &ZTIFldCollection::GetZTIID},
    {"zt_cursor;3", "793499cf-6a27-47d0-a85d-3b7bb92c3e0c", &ZTCursor::GetZTIID},
    {"zt_cursor_comparator;3", "33b1e251-46a9-4004-8488-d4be00b484dc",
     &ZTICursorComparator::GetZTIID},
    {"zt_ccrecord_wrapper;3", "a343de7d-f025-472e-99e2-4abd95283639",
     &ZTCursorComparatorRecordWrapper::GetZTIID},
    {"zt_cursor_filter;3", "0e84d693-c706-45b1-809f-96b5bf9509cf", &ZTICursorFilter::GetZTIID},
    {"zt_cfrecord_wrapper;3", "b1ea60b1-b3a6-4760-b9c4-74913d7c0bde",
     &ZTCursorFilterRecordWrapper::GetZTIID},
    {"zt_cfremove_duplicated;3", "7d482bef-4f59-429c-91dd-9352f27dd844",
     &ZTCursorFilterRemoveDuplicated::GetZTIID},
    {"zt_cursor_scorer;3", "c946880f-aeb2-4994-9486-3f17c09f7d1e", &ZTCursorScorer::GetZTIID},
    {"zt_record_comparator;3", "45f96720-530a-4893-a55a-693137498e05",
     &ZTIRecordComparator::GetZTIID},
    {"zt_record_comparator_base_field;3", "cae44174-dfe2-4e2f-bb77-8dd625c3b531",
     &ZTRecordComparatorBaseField::GetZTIID},
    {"zt_record_comparator_data_field;3", "09658b76-5de7-4c67-8f6b-950fd38d697e",
     &ZTRecordComparatorDataField::GetZTIID},
    {"zt_record_comparator_snum_field;3", "f9b900e0-5f38-46f6-b98b-07cdabc734d8",
     &ZTRecordComparatorSNumField::GetZTIID},
    {"zt_record_comparator_unum_field;3", "63d50c8f-12bb-4e4d-8961-b55aa8a5466c",
     &ZTRecordComparatorUNumField::GetZTIID},
    {"zt_record_comparator_chain;3", "13c6f1e3-e175-4bd3-b7b5-75b0af4c7a17",
     &ZTRecordComparatorChain::GetZTIID},
    {"zt_record_filter;3", "890d318d-f0b7-4e99-a9ac-6053f3288028", &ZTIRecordFilter::GetZTIID},
    {"zt_record_filter_join_rson_unum;3", "c84d2518-90f0-490a-8825-9fab85c8b70a",
     &ZTRecordFilterJoinRSOnUNum::GetZTIID},
    {"zt_record_filter_unum_bit_field;3", "f5586dcc-c076-407d-901a-474515592f15",
     &ZTRecordFilterUNumBitField::GetZTIID},
    {"zt_record_filter_unum_in_cursor;3", "343ef156-d5b3-4a44-a10f-c80b67f131b8",
     &ztfRecordFilterUNumInCursor::GetZTIID},
    {"zt_record_filter_html;3", "e38b6d56-3616-482a-926f-95a810894b41",
     &ZTRecordFilterHtml::GetZTIID},
    {"zt_xref_count;3", "7c13ea80-2ea6-4750-a264-7b84253ca17a", &ZTRefCount::GetZTIID},
    {"zt_binary;3", "140d4618-a539-4241-93ec-5a9cc13574e3", &ZTBinary::GetZTIID},
    {"zt_core_service;3", "e2b58bd3-24b6-4450-809e-f00c7a5baf91", nullptr},
    {"zt_logger;3", "0a600b44-0431-4705-82c1-40306fe1e43b", &ZTLogger::GetZTIID},
    {"zt_string_simplifier;3", "0c387d53-6fd1-4456-9c7c-c247a1797083",
     &ztIStringSimplifier::GetZTIID},
    {"zt_factory;3", "a7cece3b-036f-4ee0-bcb6-a38f7fbdc391", nullptr},
    {"zt_index;3", "0c054c13-5489-48d3-b3fb-58733d365223", &ZTIndex::GetZTIID},
    {"zt_index_result;3", "930e5e29-1b14-4c45-ab5b-a56f5e0893ce", &ZTIndexResult::GetZTIID},
    {"zt_index_scorer;3", "f1a7c6f3-bd65-4c1a-8d21-5cf61348bacf", &ZTIIndexScorer::GetZTIID},
    {"zt_pertinence_scorer;3", "612f9d46-28c8-4e2e-b3c6-676d1a129f34",
     &ZTPertinenceScorer::GetZTIID},
    {"zt_word_list;3", "d3bb92fe-54a4-4981-ae87-3b04c812e1f1", &ZTWordList::GetZTIID},
    {"zt_reg_exp_word_list;3", "48e5d7df-ba2a-4c86-9340-7a60ac054a41", &ZTRegExpWordList::GetZTIID},
    {"zt_wild_card_word_list;3", "2f59c5a2-e2bc-4ef3-9fd4-c52eec044606",
     &ZTWildCardWordList::GetZTIID},
    {"zt_file_system;3", "e9d2b1f1-ca0d-455d-b58f-5796d2ce3f4e", &ZTFileSystem::GetZTIID},
    {"zt_fsobject;3", "312c2bfe-93c4-4118-884f-e36d3e14051f", &ZTFSObject::GetZTIID},
    {"zt_fsdirectory;3", "30653ab1-3845-497d-8cb7-1bdce51767f1", &ZTFSDirectory::GetZTIID},
    {"zt_fsfile;3", "be9c3845-7d9f-4fb3-8a4e-fcfcea1b3bc9", &ZTFSFile::GetZTIID},
    {"zt_cursor_record_set;3", "4caf4a81-2d63-49d7-a241-f236b982b60a",
     &ZTCursorRecordSet::GetZTIID},
    {"zt_xtable;3", "67715c46-317b-4ae8-87f2-e432085615ba", &ZTTable::GetZTIID},
    {"zt_filter_service;1", "fdb6636a-bc2e-43ad-8e4e-34ce966c9360", nullptr},
    {"zt_rdfdatasource;2", "a313bf4a-54a9-4588-a0d6-5c78659b7257", nullptr},
    {"zt_auto_complete;2", "68b613f3-e4b9-4cfc-9b14-4323f9687d47", nullptr},
};

// For every row, the class ID text must parse. For rows with an engine function, ztToNsID of that
// ztID must also equal the parsed class ID.
TEST(BridgeIdentifiersTest, EveryClassIDIsTheZtIDOfItsEngineClass) {
  for (const Row& row : kRows) {
    nsCID cid;
    // ASSERT ends the whole test at the first row whose text does not parse, so rows after it are
    // not checked in that run.
    ASSERT_TRUE(cid.Parse(row.cid)) << row.contractPart;
    // A null engineId means there is no engine class to compare, so the row gets only the parse
    // check above.
    if (row.engineId) {
      // EXPECT lets the loop continue, so one run reports every mismatching row, each tagged with
      // its contract part.
      EXPECT_TRUE(ztToNsID(row.engineId()).Equals(cid)) << row.contractPart;
    }
  }
}

// The interfaces of this library's components: the class ID is the IID of the last one.
TEST(BridgeIdentifiersTest, GeneratedInterfacesCarryTheClassIDs) {
  // Six contract parts, each paired with the IID of a generated interface. Each of these parts
  // must also appear in kRows for the test to pass.
  const struct {
    const char* contractPart;
    const nsIID& iid;
  } interfaces[] = {
      {"zt_xref_count;3", NS_GET_IID(ztIXRefCount)},
      {"zt_binary;3", NS_GET_IID(ztIXBinary)},
      {"zt_core_service;3", NS_GET_IID(ztIXCoreService)},
      {"zt_logger;3", NS_GET_IID(ztIXLogger)},
      {"zt_string_simplifier;3", NS_GET_IID(ztIXStringSimplifier)},
      {"zt_factory;3", NS_GET_IID(ztIXFactory)},
  };
  // For each interface, the class ID of the row with the same contract part must equal the
  // interface's IID.
  for (const auto& itf : interfaces) {
    const Row* row = nullptr;
    // The scan has no break, so if a contract part were repeated in kRows, the last match would
    // win.
    for (const Row& r : kRows) {
      // Compares as std::string, because == on the two C-string pointers would compare addresses,
      // not text.
      if (std::string(r.contractPart) == itf.contractPart) row = &r;
    }
    // A contract part missing from kRows ends the test here, before any further interfaces are
    // checked.
    ASSERT_NE(row, nullptr);
    nsCID cid;
    ASSERT_TRUE(cid.Parse(row->cid));
    // The failure message names the contract part, so a mismatch points straight to its row.
    EXPECT_TRUE(itf.iid.Equals(cid)) << itf.contractPart;
  }
}

}  // namespace
