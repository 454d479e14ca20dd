// What the reader keeps in the user's profile (its preferences), saved at once so a crash
// loses nothing: the entries read, the last few hundred of every work together, the theme,
// the works registered and whether case and accents are matched.
const kPrefs = "@ztreader.org/preferences-service;1";
const kHistory = "reader.history";
const kKept = 300;
const kTheme = "reader.theme";
const kWorks = "reader.works";
const kMatchCase = "reader.matchCase";

function prefs(iface, method, args) {
  return { contract: kPrefs, service: true, interface: iface, method: method, args: args };
}

// A text preference, or "" when it has none.
async function readText(name) {
  const answers = await lynCall([prefs("nsIPrefBranch", "GetCharPref", [name])]);
  return answers && answers[0].status === 0 ? answers[0].out.value : "";
}

// Sets a text preference and writes the preferences file.
function saveText(name, value) {
  lynCall([
    prefs("nsIPrefBranch", "SetCharPref", [name, value]),
    prefs("nsIPrefService", "SavePrefFile", [null]),
  ]).then((answers) => {
    if (!answers || answers.some((answer) => answer.status !== 0)) {
      console.error("the preference " + name + " could not be saved", answers);
    }
  });
}

// A preference holding a JSON array, or [] when it holds none.
async function readArray(name) {
  const text = await readText(name);
  if (!text) return [];
  try {
    const entries = JSON.parse(text);
    return Array.isArray(entries) ? entries : [];
  } catch (error) {
    return [];
  }
}

// The entries read, oldest first: [{work, label, file, query}].
export function readHistory() {
  return readArray(kHistory);
}

// The works registered: [{directory, title}].
export function readWorks() {
  return readArray(kWorks);
}

export function saveWorks(works) {
  saveText(kWorks, JSON.stringify(works));
}

// Stores the last kKept entries and writes the preferences file; the entries kept.
export function saveHistory(entries) {
  const kept = entries.slice(-kKept);
  saveText(kHistory, JSON.stringify(kept));
  return kept;
}

// "dark" or "light".
export async function readTheme() {
  return (await readText(kTheme)) === "dark" ? "dark" : "light";
}

export function saveTheme(theme) {
  saveText(kTheme, theme);
}

// Whether look-ups and searches match case and accents: "true" or "false".
export async function readMatchCase() {
  return (await readText(kMatchCase)) === "true";
}

export function saveMatchCase(on) {
  saveText(kMatchCase, String(on));
}
