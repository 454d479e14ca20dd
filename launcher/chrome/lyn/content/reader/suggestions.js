// Suggestions under the search field, from the work's autocomplete session (ztAutoComplete).
// The work's description names the session's sources in [AUTOCOMPLETE] (docs/work-format.md):
// for level n the table LEVELn below the work and its fields TEXTn, LINKn and TARGETn, and
// SIMPLIFIER1, the simplifier of the headwords' lookup keys. The field takes headwords, so the
// session gets the first two levels (the keys and the headwords), not the entries' titles. A
// work without them has no suggestions: the box stays hidden and nothing fails. The session
// answers a listener component that keeps its last report, read in the same batch as the
// look-up.
const kSession = "@ztreader.org/zt_auto_complete;2";
const kListener = "@ztreader.org/reader/suggestion-listener;1";
const kFind = "@ztreader.org/zt_find_service;3";
const kCore = "@ztreader.org/zt_core_service;3";
const kLevels = 2;
const kShown = 8;

function handleOf(answer) {
  return answer && answer.status === 0 ? answer.handle || Object.values(answer.out || {})[0] : null;
}

// The first levels the description names, each { table, text, link, target }; fewer than
// kLevels when the work has no autocomplete tables.
function levelsOf(description) {
  const levels = [];
  const named = (key, n) => description["AUTOCOMPLETE/" + key + n] || "";
  for (let n = 0; n < kLevels && named("LEVEL", n); ++n) {
    levels.push({
      table: named("LEVEL", n), text: named("TEXT", n), link: named("LINK", n),
      target: named("TARGET", n),
    });
  }
  return levels;
}

// The core service's name of a simplifier whose component URL is url ("simplifier:…").
function simplifierName(url) {
  return url.replace(/^simplifier:/, "");
}

export class Suggestions {
  // box: the list under the field; onChoose(text) when one is taken.
  constructor(box, onChoose) {
    this.box = box;
    this.onChoose = onChoose;
    this.session = null;
    this.listener = null;
    this.items = [];
    this.at = -1;
    this.asked = 0;
    box.addEventListener("mousedown", (event) => {
      const row = event.target.closest("li");
      if (row) this.choose(Number(row.dataset.index));
      event.preventDefault();
    });
  }

  // Configures the session from the work's description; false when it names no levels or they
  // cannot be opened (then there are no suggestions).
  async open(directory, description) {
    const levels = levelsOf(description);
    const simplifier = description["AUTOCOMPLETE/SIMPLIFIER1"];
    if (levels.length < kLevels || !simplifier) return false;
    const made = await lynCall(
      [
        { contract: kSession, interface: "ztIXAutoComplete" },
        { contract: kListener, interface: "ztISuggestionListener" },
        {
          contract: kCore, service: true, interface: "ztIXCoreService",
          method: "CreateSimplifier", args: [simplifierName(simplifier)],
        },
      ].concat(
        levels.map((level) => ({
          contract: kFind, service: true, interface: "ztIXFindService",
          method: "OpenRecordSet", args: ["native:" + directory + "/" + level.table],
        }))
      )
    );
    const handles = (made || []).map(handleOf);
    const parts = handles.slice(2);
    let ready = handles.length === levels.length + 3 && handles.every((h) => h !== null);
    if (ready) {
      const session = { handle: handles[0], interface: "ztIXAutoComplete" };
      const sources = levels.map((l, i) => ({
        ...session, method: "SetSource",
        args: [i, parts[i + 1], " / ", " / ", "", l.text, "", l.link, l.target],
      }));
      sources.push({ ...session, method: "SetSimplifier", args: [parts[0]] });
      // The list shows from the first suggestion not below the text typed, so "cre" still
      // shows "crème" (the session's exact match would want "crè").
      sources.push({ ...session, method: "SetExactMatch", args: [0] });
      const answers = await lynCall(sources);
      ready = Boolean(answers) && answers.every((answer) => answer.status === 0);
    }
    const kept = ready ? parts : handles;
    lynCall(kept.filter((h) => h !== null).map((h) => ({ release: h })));
    if (!ready) console.warn("the work's suggestions cannot be opened", made);
    else [this.session, this.listener] = handles;
    return ready;
  }

  // Shows the suggestions for text (none for a text too short or without any).
  async update(text) {
    const asked = ++this.asked;
    if (!this.session || text.length < 2) return this.show([], -1);
    const answers = await lynCall([
      {
        handle: this.session, interface: "nsIAutoCompleteSession", method: "OnStartLookup",
        args: [text, null, this.listener],
      },
      { handle: this.listener, interface: "ztISuggestionListener", get: "Json" },
    ]);
    if (asked !== this.asked) return;
    const answer = answers && answers[0].status === 0 ? JSON.parse(handleOf(answers[1])) : null;
    if (!answer) return this.show([], -1);
    this.show(answer.items.slice(0, kShown), Math.min(answer.default, kShown - 1));
  }

  show(items, at) {
    this.items = items;
    this.at = at;
    this.box.replaceChildren(
      ...items.map((item, index) => {
        const row = document.createElement("li");
        row.dataset.index = index;
        row.setAttribute("role", "option");
        row.textContent = item.value;
        if (index === at) row.className = "selected";
        return row;
      })
    );
    this.box.hidden = !items.length;
  }

  hide() {
    this.asked++;
    this.show([], -1);
  }

  // The texts shown, for the window's state.
  texts() {
    return this.items.map((item) => item.value);
  }

  choose(index) {
    const item = this.items[index];
    this.hide();
    if (item) this.onChoose(item.value);
  }

  // Alt+Down and Alt+Up move through the suggestions, Alt+Enter takes one; true when the key
  // was theirs.
  key(event) {
    if (!this.items.length || !event.altKey) return false;
    if (event.key === "Enter") {
      this.choose(Math.max(0, this.at));
      return true;
    }
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (!step) return false;
    this.show(this.items, (this.at + step + this.items.length) % this.items.length);
    return true;
  }
}
