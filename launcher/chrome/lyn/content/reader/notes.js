// Notes on entries, kept by the desktop's attachments service (saved as they are typed): one
// key per entry, "lyn WORK FILE" (the work's directory escaped, the article's file record),
// its items the entry's label and the note.
const kAttachments = "@ztreader.org/zt_attachement;1";

function service(method, args) {
  return { contract: kAttachments, service: true, interface: "ztIAttachement", method, args };
}

function prefix(work) {
  return "lyn " + encodeURIComponent(work) + " ";
}

// Items cannot hold "|" nor line ends: those (and "%") are escaped.
function escape(text) {
  return text.replace(/[%|\r\n]/g, (c) => "%" + c.charCodeAt(0).toString(16).padStart(2, "0"));
}

function unescape(text) {
  return text.replace(/%([0-9a-f]{2})/gi, (all, hex) => String.fromCharCode(parseInt(hex, 16)));
}

// The note on an entry, or "".
export async function read(work, file) {
  const [answer] = await lynCall([service("GetItems", [prefix(work) + file])]);
  if (!answer || answer.status !== 0 || answer.out.items.length < 2) return "";
  return unescape(answer.out.items[1]);
}

// Replaces the note on an entry; an empty note removes it.
export async function write(work, file, label, note) {
  const value = note ? escape(label) + "|" + escape(note) : "";
  const [answer] = await lynCall([service("Set", [prefix(work) + file, value])]);
  if (!answer || answer.status !== 0) throw new Error((answer && answer.error) || "not saved");
}

// The notes of a work: [{label, file, note}].
export async function list(work) {
  const [keys] = await lynCall([service("GetKeys", [])]);
  if (!keys || keys.status !== 0) return [];
  const mine = keys.out.keys.filter((key) => key.startsWith(prefix(work)));
  const answers = await lynCall(mine.map((key) => service("GetItems", [key])));
  return answers
    .map((answer, i) => ({ answer, file: Number(mine[i].slice(prefix(work).length)) }))
    .filter(({ answer }) => answer.status === 0 && answer.out.items.length >= 2)
    .map(({ answer, file }) => ({
      label: unescape(answer.out.items[0]),
      note: unescape(answer.out.items[1]),
      file,
    }));
}
