// The rows of the headword list, read through the RDF datasource over the work's headword
// tables. A row is a key of the accent- and case-insensitive table (its record number); it is
// shown as the second of the spellings the key links to (the first when it has one), which
// sort in byte order, so lower case and accented letters come after the others: "crème" stands
// for creme and crème, "colour" for Colour and colour.
import * as work from "./client.js";
import { Graph, kRdfNamespace, values, release } from "./rdf.js";

const kKeys = "zt:key:";
const kSpellings = "zt:spelling:";

let keys = null;
let spellings = null;

export async function open() {
  const tables = await work.headwordTables();
  keys = await Graph.open(tables.keys, kKeys, [["TARGETS", "LINK", "LOOKUPNO", kSpellings]]);
  spellings = await Graph.open(tables.spellings, kSpellings, [["KEY", "DATA", "", ""]]);
}

// The labels of rows, in their order.
export async function labels(rows) {
  // The sequence of a key's spellings, its first two members (records of the spellings'
  // graph; the second is missing when the key has one spelling) and the KEY of the second, else
  // of the first.
  const sequences = await keys.resources(rows.map((row) => "_TARGETS|" + row));
  const members = await keys.firstTargets(
    sequences.concat(sequences),
    rows.map(() => kRdfNamespace + "_2").concat(rows.map(() => kRdfNamespace + "_1"))
  );
  const shown = rows.map((row, i) => (members[i] !== null ? members[i] : members[rows.length + i]));
  const texts = await values(await spellings.targets(shown, "KEY"), "nsIRDFLiteral");
  release(sequences.concat(members));
  return texts;
}

// The source of every row, the list begins with row 0.
export function all(count) {
  return { count: count, rows: (first, n) => rowsFrom(first, Math.min(n, count - first)) };
}

// The source of the rows a look-up kept (work.select).
export function selection(count) {
  return {
    count: count,
    rows: async (first, n) => items(await work.selected(first, n)),
  };
}

async function rowsFrom(first, n) {
  return items([...Array(Math.max(0, n)).keys()].map((i) => first + i));
}

async function items(rows) {
  const texts = await labels(rows);
  return rows.map((row, i) => ({ label: texts[i], row: row, query: "" }));
}
