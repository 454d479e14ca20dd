// The reader's only way to the system: calls of its work component through the script
// gateway, each batched with the engine's reason so a failure costs no second round trip.
const kContract = "@ztreader.org/reader/work;1";
const kInterface = "ztIReaderWork";

let handle = null;

function request(method, args) {
  return { handle: handle, interface: kInterface, method: method, args: args };
}

// Calls method; resolves with its out-parameters, rejects with the engine's reason.
async function call(method, args) {
  const answers = await lynCall([request(method, args), { handle: handle, interface: kInterface, get: "Message" }]);
  if (!answers) throw new Error("no gateway");
  if (answers[0].status === 0) return answers[0].out;
  const reason = answers[1].status === 0 ? Object.values(answers[1].out)[0] : "";
  throw new Error(reason || answers[0].error || "status " + answers[0].status);
}

// The title of the work in directory, read by a component of its own; rejects with the
// engine's reason when it is not a work.
export async function titleOf(directory) {
  const [made] = await lynCall([{ contract: kContract, interface: kInterface }]);
  if (!made || made.status !== 0) throw new Error((made && made.error) || "no reader component");
  const probe = { handle: made.handle, interface: kInterface };
  const [opened, reason] = await lynCall([
    Object.assign({ method: "Open", args: [directory] }, probe),
    Object.assign({ get: "Message" }, probe),
    { release: made.handle },
  ]);
  if (opened.status === 0) return opened.out.title;
  throw new Error(Object.values(reason.out || {})[0] || opened.error || "status " + opened.status);
}

export async function openWork(directory) {
  const made = await lynCall({ contract: kContract, interface: kInterface });
  if (!made || made.status !== 0) throw new Error((made && made.error) || "no reader component");
  handle = made.handle;
  return (await call("Open", [directory])).title;
}

// mode: 0 exact, 1 begins with, 2 ends with, 3 wildcard, 4 regular expression; accents and
// case are ignored unless caseSensitive.
export async function lookup(word, mode, limit, caseSensitive = false) {
  return JSON.parse((await call("Lookup", [word, mode, caseSensitive, limit])).json);
}

export async function search(query, limit, caseSensitive = false) {
  return JSON.parse((await call("Search", [query, caseSensitive, limit])).json);
}

export async function findArticle(path) {
  return (await call("FindArticle", [path])).file;
}

export async function spellingLanguage() {
  return Object.values(await call("GetSpellingLanguage", []))[0];
}

// The headword list by rows (docs/reader-window.md): where word begins, {row, count}.
export async function position(word) {
  return await call("Position", [word]);
}

// Keeps the rows of a look-up; their number.
export async function select(word, mode) {
  return (await call("Select", [word, mode, false])).count;
}

// Rows first .. first + n - 1 of those kept by select.
export async function selected(first, n) {
  return JSON.parse((await call("Selected", [first, n])).json);
}

export async function headwordTables() {
  return JSON.parse(Object.values(await call("GetHeadwordTables", []))[0]);
}

// The work's description: {"SECTION/KEY": value}.
export async function description() {
  return JSON.parse(Object.values(await call("GetDescription", []))[0]);
}

// The "zt://" address of an article, the hits of query in its hlt parameter (matched as
// search matches them).
export async function page(file, query, caseSensitive = false) {
  return (await call("Page", [file, query, caseSensitive])).url;
}

// The media files an entry attaches (names), and one of them as the engine's byte buffer
// ({data: handle}) for the MP3 player.
export async function media(file) {
  return JSON.parse((await call("Media", [file])).json);
}

export async function mediaData(name) {
  return call("MediaData", [name]);
}
