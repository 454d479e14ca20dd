// What the reader keeps in the user's profile (its preferences), saved at once so a crash
// loses nothing: the entries read, the last few hundred of every work together.
const kPrefs = "@ztreader.org/preferences-service;1";
const kHistory = "reader.history";
const kKept = 300;

function prefs(iface, method, args) {
  return { contract: kPrefs, service: true, interface: iface, method: method, args: args };
}

// The entries read, oldest first: [{work, label, file, query}].
export async function readHistory() {
  const answers = await lynCall([prefs("nsIPrefBranch", "GetCharPref", [kHistory])]);
  if (!answers || answers[0].status !== 0) return [];
  try {
    const entries = JSON.parse(answers[0].out.value);
    return Array.isArray(entries) ? entries : [];
  } catch (error) {
    return [];
  }
}

// Stores the last kKept entries and writes the preferences file; the entries kept.
export function saveHistory(entries) {
  const kept = entries.slice(-kKept);
  lynCall([
    prefs("nsIPrefBranch", "SetCharPref", [kHistory, JSON.stringify(kept)]),
    prefs("nsIPrefService", "SavePrefFile", [null]),
  ]).then((answers) => {
    if (!answers || answers.some((answer) => answer.status !== 0)) {
      console.error("the history could not be saved", answers);
    }
  });
  return kept;
}
