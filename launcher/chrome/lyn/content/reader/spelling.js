// The speller's suggestions for a word, in the work's spelling language (the desktop's
// speller service through the gateway).
const kSpeller = "@ztreader.org/zt_speller;1";
const kMost = 8;

let speller = null; // {handle, language}

async function spellerFor(language) {
  if (speller && speller.language === language) return speller.handle;
  const [made] = await lynCall([{ contract: kSpeller, interface: "ztISpeller" }]);
  if (!made || made.status !== 0) return null;
  // The application's own dictionaries first, else the system's (Aspell's prefix /usr).
  for (const where of [language, "/usr/" + language]) {
    const [ready] = await lynCall([
      { handle: made.handle, interface: "ztISpeller", method: "Init", args: [where] },
    ]);
    if (ready.status === 0) {
      speller = { handle: made.handle, language: language };
      return made.handle;
    }
  }
  lynCall([{ release: made.handle }]);
  return null;
}

function result(handle, member) {
  return Object.assign({ handle: handle, interface: "ztISpellResult" }, member);
}

// At most kMost suggestions; none when the word is correct or no speller is usable.
export async function suggest(language, word) {
  const handle = await spellerFor(language);
  if (!handle) return [];
  const [check] = await lynCall([
    { handle: handle, interface: "ztISpeller", method: "Check", args: [word] },
  ]);
  if (check.status !== 0) return [];
  const checked = check.out.result;
  const [count] = await lynCall([result(checked, { get: "NbSuggestions" })]);
  const n = count.status === 0 ? Math.min(Object.values(count.out)[0], kMost) : 0;
  const calls = [...Array(n).keys()].map((i) =>
    result(checked, { method: "GetSuggestion", args: [i] })
  );
  const answers = await lynCall(calls.concat([{ release: checked }]));
  return answers
    .slice(0, n)
    .filter((answer) => answer.status === 0)
    .map((answer) => answer.out.suggestion);
}
