// The rows of the headword list, read through the RDF datasource over the work's headword
// tables. A row is a key of the accent- and case-insensitive table (its record number); it is
// shown as the last of the spellings the key links to, which sort in byte order, so lower case
// and accented letters come last: "crème" stands for creme and crème, "colour" for Colour and
// colour.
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
  // The sequence of a key's spellings, its length (rdf:nextVal is one more), its last member,
  // which is a record of the spellings' graph, and that record's KEY.
  const sequences = await keys.resources(rows.map((row) => "_TARGETS|" + row));
  const counts = await values(await keys.firstTargets(sequences, kRdfNamespace + "nextVal"), "nsIRDFLiteral");
  const last = await keys.firstTargets(
    sequences,
    counts.map((n) => kRdfNamespace + "_" + Math.max(1, Number(n) - 1))
  );
  const texts = await values(await spellings.targets(last, "KEY"), "nsIRDFLiteral");
  release(sequences.concat(last));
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
