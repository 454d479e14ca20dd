// The contract IDs of the record-set components and of the front-end and back-end ones.
#ifndef BRIDGE_FINDCOMMON_ZTFINDCONTRACTS_H_
#define BRIDGE_FINDCOMMON_ZTFINDCONTRACTS_H_

#include "platform/xpcom/ztPlatformContracts.h"

// Every ID here is ZT_CONTRACTID applied to a literal made of a lowercase component name, a
// semicolon and a number. Changing either the name or the number yields a different ID.
#define ZT_FIND_SERVICE_CONTRACTID ZT_CONTRACTID("zt_find_service;3")
#define ZT_RECORD_SET_CONTRACTID ZT_CONTRACTID("zt_record_set;3")
#define ZT_RECORD_CONTRACTID ZT_CONTRACTID("zt_record;3")
#define ZT_FIELD_CONTRACTID ZT_CONTRACTID("zt_field;3")
#define ZT_FLD_COLLECTION_CONTRACTID ZT_CONTRACTID("zt_fld_collection;3")
// The cursor, comparator and filter IDs below match by name the ztCursor, ztCursorComparator,
// ztCCRecordWrapper, ztCursorFilter, ztCFRecordWrapper and ztCFRemoveDuplicated classes.
#define ZT_CURSOR_CONTRACTID ZT_CONTRACTID("zt_cursor;3")
#define ZT_CURSOR_COMPARATOR_CONTRACTID ZT_CONTRACTID("zt_cursor_comparator;3")
#define ZT_CCRECORD_WRAPPER_CONTRACTID ZT_CONTRACTID("zt_ccrecord_wrapper;3")
#define ZT_CURSOR_FILTER_CONTRACTID ZT_CONTRACTID("zt_cursor_filter;3")
#define ZT_CFRECORD_WRAPPER_CONTRACTID ZT_CONTRACTID("zt_cfrecord_wrapper;3")
#define ZT_CFREMOVE_DUPLICATED_CONTRACTID ZT_CONTRACTID("zt_cfremove_duplicated;3")
#define ZT_CURSOR_SCORER_CONTRACTID ZT_CONTRACTID("zt_cursor_scorer;3")
// The record comparator IDs follow the same classes: the generic comparator, the base-field one,
// the data, signed and unsigned field comparators, and the chain.
#define ZT_RECORD_COMPARATOR_CONTRACTID ZT_CONTRACTID("zt_record_comparator;3")
// A macro split over two lines needs the backslash as the very last character of the line; a space
// after it would end the definition early.
#define ZT_RECORD_COMPARATOR_BASE_FIELD_CONTRACTID \
  ZT_CONTRACTID("zt_record_comparator_base_field;3")
#define ZT_RECORD_COMPARATOR_DATA_FIELD_CONTRACTID \
  ZT_CONTRACTID("zt_record_comparator_data_field;3")
#define ZT_RECORD_COMPARATOR_SNUM_FIELD_CONTRACTID \
  ZT_CONTRACTID("zt_record_comparator_snum_field;3")
#define ZT_RECORD_COMPARATOR_UNUM_FIELD_CONTRACTID \
  ZT_CONTRACTID("zt_record_comparator_unum_field;3")
#define ZT_RECORD_COMPARATOR_CHAIN_CONTRACTID ZT_CONTRACTID("zt_record_comparator_chain;3")
// These are the record filter IDs: the generic filter, the join, bit-field and in-cursor number
// filters, and an HTML filter.
#define ZT_RECORD_FILTER_CONTRACTID ZT_CONTRACTID("zt_record_filter;3")
#define ZT_RECORD_FILTER_JOIN_RSON_UNUM_CONTRACTID \
  ZT_CONTRACTID("zt_record_filter_join_rson_unum;3")
#define ZT_RECORD_FILTER_UNUM_BIT_FIELD_CONTRACTID \
  ZT_CONTRACTID("zt_record_filter_unum_bit_field;3")
#define ZT_RECORD_FILTER_UNUM_IN_CURSOR_CONTRACTID \
  ZT_CONTRACTID("zt_record_filter_unum_in_cursor;3")
#define ZT_RECORD_FILTER_HTML_CONTRACTID ZT_CONTRACTID("zt_record_filter_html;3")
#define ZT_INDEX_CONTRACTID ZT_CONTRACTID("zt_index;3")
#define ZT_INDEX_RESULT_CONTRACTID ZT_CONTRACTID("zt_index_result;3")
#define ZT_INDEX_SCORER_CONTRACTID ZT_CONTRACTID("zt_index_scorer;3")
#define ZT_PERTINENCE_SCORER_CONTRACTID ZT_CONTRACTID("zt_pertinence_scorer;3")
#define ZT_WORD_LIST_CONTRACTID ZT_CONTRACTID("zt_word_list;3")
#define ZT_REG_EXP_WORD_LIST_CONTRACTID ZT_CONTRACTID("zt_reg_exp_word_list;3")
#define ZT_WILD_CARD_WORD_LIST_CONTRACTID ZT_CONTRACTID("zt_wild_card_word_list;3")
#define ZT_FILE_SYSTEM_CONTRACTID ZT_CONTRACTID("zt_file_system;3")
#define ZT_FSOBJECT_CONTRACTID ZT_CONTRACTID("zt_fsobject;3")
#define ZT_FSDIRECTORY_CONTRACTID ZT_CONTRACTID("zt_fsdirectory;3")
#define ZT_FSFILE_CONTRACTID ZT_CONTRACTID("zt_fsfile;3")
#define ZT_CURSOR_RECORD_SET_CONTRACTID ZT_CONTRACTID("zt_cursor_record_set;3")
#define ZT_XTABLE_CONTRACTID ZT_CONTRACTID("zt_xtable;3")
// This is the only ID here whose number after the semicolon is 1 rather than 3, so it does not
// follow the pattern of the others.
#define ZT_FILTER_SERVICE_CONTRACTID ZT_CONTRACTID("zt_filter_service;1")

#endif  // BRIDGE_FINDCOMMON_ZTFINDCONTRACTS_H_
