// The reader window: the search field and its mode, the list of headwords or results, the
// article with its hits, back and forward. Every answer comes from the work component.
import * as work from "./client.js";
import { HeadwordList } from "./headword-list.js";
import { ArticleView } from "./article-view.js";
import { History } from "./history.js";
import * as profile from "./profile.js";
import * as spelling from "./spelling.js";
import * as notes from "./notes.js";
import * as rows from "./headword-rows.js";
import { Suggestions } from "./suggestions.js";
import { WorksMenu } from "./works.js";
import * as timing from "./timing.js";
import * as documents from "./documents.js";
import { FindBar } from "./find-bar.js";
import { Pronunciation } from "./pronunciation.js";
import { Entries } from "./entries.js";

const kLimit = 200;
const kResults = 20;
const kMatched = 500; // entries listed at most when case and accents are matched
const text = document.body.dataset;
const field = document.getElementById("field");
const mode = document.getElementById("mode");
const matchCase = document.getElementById("case");
const status = document.getElementById("status");
const message = document.getElementById("message");
const history = new History();
let workTitle = "";
let workDirectory = "";
let language = "";
let current = null; // the entry read: {label, file, query, key}
let noteTimer = 0;
const note = document.getElementById("note");
let kept = []; // the entries read, of every work, as the profile keeps them
let reading = "";
let asked = 0; // answers to older questions are dropped
let headwords = 0; // rows of the whole headword list
let listOpen = null; // its tables, opened once the work is: keys typed meanwhile wait for them

// A suggestion is looked up; an entry is read.
const list = new HeadwordList(document.getElementById("list"), (item) => {
  if (!item.suggestion) return open(item, true);
  field.value = item.label;
  update();
});
// A suggestion taken is looked up.
const suggestions = new Suggestions(document.getElementById("suggestions"), (word) => {
  field.value = word;
  update();
});
const works = new WorksMenu(
  document.getElementById("works"),
  document.getElementById("workpath"),
  report
);
const view = new ArticleView(
  document.getElementById("article"),
  document.getElementById("counter"),
  document.getElementById("hitbar"),
  follow
);
const finder = new FindBar(view, document.getElementById("findbar"), mode, () =>
  showState(status.textContent)
);
const sound = new Pronunciation(document.getElementById("sound"), () =>
  showState(status.textContent)
);
// Another entry of the row read is read in its place.
const entries = new Entries(document.getElementById("entries"), (files, at) =>
  read(current, files, at, true).catch(fail)
);
view.listen((detail) => {
  if (detail.since !== undefined) timing.pressedAgo(detail.since);
  if (detail.lookup !== undefined) lookUp(detail.lookup);
});

// The window's title says what is read and what the list holds.
function showState(summary) {
  status.textContent = summary;
  const hits = view.state();
  const selected = list.current();
  document.title = [
    reading || workTitle,
    reading && entries.summary(),
    selected && "› " + selected.label,
    summary,
    matchCase.checked && text.matchcase,
    hits && text.hits + " " + hits,
    timing.shown(),
    finder.summary(),
    sound.summary(),
  ]
    .filter(Boolean)
    .join(" — ");
}

// The engine's reason, above the list and in the title.
function report(error) {
  message.hidden = false;
  message.className = "error";
  message.textContent = error.message;
  showState(text.failed + ": " + error.message);
}

// What the last key did is shown: the window's measure of its time, when asked for.
function measured() {
  timing.done(() => showState(status.textContent));
}

function fail(error) {
  list.show([]);
  report(error);
}

async function update() {
  const question = ++asked;
  const typed = field.value;
  message.hidden = true;
  try {
    if (listOpen) await listOpen;
    if (question !== asked) return;
    if (mode.value === "text" || !typed) return await showItems(typed, question);
    const how = Number(mode.value);
    if (matchCase.checked) return await showMatched(typed, how, question);
    const found = how === 1 ? await beginning(typed) : await selection(typed, how);
    if (question !== asked) return;
    await list.showRows(found.source, found.row);
    if (question !== asked) return;
    counted(found.count, typed, question);
  } catch (error) {
    if (question === asked) fail(error);
  }
}

// The title counts what a look-up found; when nothing, the speller and the nearest headwords
// are offered.
function counted(count, typed, question) {
  showState(count ? text.found.replace("%d", count) : text.none);
  if (count) return;
  forget();
  offer(typed, question);
}

// With case and accents matched, the list holds the spellings found, each with its entries (at
// most kMatched entries), rather than the rows of the keys, which ignore both.
async function showMatched(typed, how, question) {
  const found = await work.lookup(typed, how, kMatched, true);
  if (question !== asked) return;
  const items = [];
  for (const entry of found) {
    const last = items[items.length - 1];
    if (last && last.label === entry.headword) last.files.push(entry.file);
    else items.push({ label: entry.headword, file: entry.file, files: [entry.file], query: "" });
  }
  list.show(items);
  counted(items.length, typed, question);
}

// Full-text results; with nothing typed, the whole headword list (begins with) or nothing.
async function showItems(typed, question) {
  if (!typed && mode.value === "1") {
    await list.showRows(rows.all(headwords), 0);
  } else {
    const items = typed ? await searchText(typed) : [];
    if (question !== asked) return;
    list.show(items);
    if (typed && !items.length) forget();
  }
  if (question !== asked) return;
  const summary = list.count() ? text.found.replace("%d", list.count()) : text.none;
  showState(typed ? summary : "");
}

// Begins with: the whole list from the first row that begins with the word, so the rows
// before and after it are a scroll away.
async function beginning(typed) {
  const at = await work.position(typed);
  const source = rows.all(headwords);
  source.matches = (index) => index >= at.row && index < at.row + at.count;
  return { source: source, row: at.row, count: at.count };
}

async function selection(typed, how) {
  const count = await work.select(typed, how);
  return { source: rows.selection(count), row: 0, count: count };
}

// A look-up that found nothing offers the speller's suggestions, then the nearest headwords:
// those beginning with the word shortened until some do.
async function offer(word, question) {
  const suggested = await spelling.suggest(language, word);
  let nearest = [];
  for (let n = word.length - 1; n > 0 && !nearest.length; --n) {
    nearest = await lookupWords(word.slice(0, n), 1, 10);
  }
  if (question !== asked) return;
  const words = suggested.map((suggestion) => ({ label: suggestion, suggestion: true }));
  list.show(words.concat(nearest));
  message.hidden = false;
  message.className = "hint";
  message.textContent = text.suggest;
  showState(text.none);
}

async function lookupWords(word, how, limit = kLimit) {
  const found = await work.lookup(word, how, limit);
  return found.map((entry) => ({ label: entry.headword, file: entry.file, query: "" }));
}

async function searchText(query) {
  const exact = matchCase.checked;
  const answer = await work.search(query, kResults, exact);
  return answer.results.map((hit) => ({
    label: hit.title,
    file: hit.doc,
    score: hit.score,
    snippet: hit.snippet,
    query: query,
    exact: exact,
  }));
}

// The entries of a row of the headword list (and of an entry read from one, `key`) are those
// of every spelling of its key; any other item is one entry.
async function entriesOf(item) {
  if (item.files) return item.files;
  if (item.row === undefined && !item.key) return [item.file];
  const found = await work.lookup(item.label, 0, 1000);
  return [...new Set(found.map((entry) => entry.file))];
}

// Nothing found: the article of an earlier look-up is no longer shown.
function forget() {
  view.clear(text.none);
  entries.show([], 0);
  sound.show();
  reading = "";
  current = null;
  note.hidden = true;
}

// A word sent by "lyn -remote 'lookup(word)'": looked up from its beginning, its entry read.
async function lookUp(word) {
  field.value = word;
  mode.selectedIndex = 0;
  field.focus();
  await update();
  const first = list.current();
  if (first && !first.suggestion) open(first, true);
}

// Opens an item: its first entry, or the one it names (an entry of the history).
async function open(item, remember) {
  try {
    const files = await entriesOf(item);
    if (!files.length) return;
    suggestions.hide();
    await read(item, files, Math.max(0, files.indexOf(item.file)), remember);
  } catch (error) {
    fail(error);
  }
}

// Reads the entry at `at` of an item's entries: its article, the bar of its entries, its
// pronunciation and its note; a new one goes into the history. The article comes first: the
// other calls would hold back lyn's loop, which loads it.
async function read(item, files, at, remember) {
  const file = files[at];
  const exact = Boolean(item.exact);
  const shown = view.show(await work.page(file, item.query || "", exact));
  entries.show(files, at);
  reading = item.label;
  current = { label: item.label, file: file, query: item.query || "", key: files.length > 1 };
  if (exact) current.exact = true;
  const entry = current;
  await shown;
  measured();
  // Once the article is painted: their calls would hold lyn's loop, which draws the views.
  await painted();
  if (remember) keep(entry);
  if (entry !== current) return; // another entry was opened meanwhile
  sound.show(file);
  note.hidden = false;
  note.value = await notes.read(workDirectory, file);
  showState(status.textContent);
}

// Resolves after the next frame is painted.
function painted() {
  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
}

// A link between entries: "see:WORD" names a headword, a page of the work an article. Any
// other document goes to the desktop's application for it.
async function follow(href) {
  if (!href.startsWith("see:") && !href.startsWith("zt:")) {
    documents.open(href).catch(fail);
    return;
  }
  try {
    if (href.startsWith("see:")) {
      const word = decodeURIComponent(href.slice(4));
      const found = await work.lookup(word, 0, 1);
      if (found.length) open({ label: word, file: found[0].file }, true);
      return;
    }
    const path = "entries/" + decodeURIComponent(href.replace(/[?#].*$/, "").replace(/^.*\//, ""));
    const label = path.replace(/^entries\//, "").replace(/\.html?$/, "");
    open({ label: label, file: await work.findArticle(path) }, true);
  } catch (error) {
    fail(error);
  }
}

// A new entry read goes into the window's history and, at once, into the profile's.
function keep(item) {
  history.push(item);
  kept.push({
    work: workDirectory,
    label: item.label,
    file: item.file,
    query: item.query || "",
    key: item.key || false,
    ...(item.exact && { exact: true }),
  });
  kept = profile.saveHistory(kept);
}

// The note is saved as it is typed (once typing pauses).
function noteTyped() {
  clearTimeout(noteTimer);
  const entry = current;
  const text = note.value;
  noteTimer = setTimeout(() => {
    notes.write(workDirectory, entry.file, entry.label, text).catch(fail);
  }, 200);
}

// The list shows the notes of the work, each leading to its entry.
async function showNotes() {
  const all = await notes.list(workDirectory);
  list.show(all.map((n) => ({ label: n.label, file: n.file, snippet: n.note })));
  message.hidden = true;
  showState(text.notes.replace("%d", all.length));
}

// Case and accents matched or not: kept in the profile, the list follows.
function caseChanged() {
  profile.saveMatchCase(matchCase.checked);
  update();
}

function go(step) {
  const entry = history.go(step);
  if (entry) open(entry, false);
}

// Home and End move in the field; with Ctrl they go to the list's ends.
function listKey(event) {
  const ends = event.ctrlKey && (event.key === "Home" || event.key === "End");
  if (event.key === "Home" || event.key === "End") return ends ? { key: event.key } : {};
  return event;
}

function onKey(event) {
  if (event.key === "F3") {
    view.step(event.shiftKey ? -1 : 1);
  } else if (event.altKey && (event.key === "ArrowLeft" || event.key === "ArrowRight")) {
    go(event.key === "ArrowLeft" ? -1 : 1);
  } else if (event.altKey && (event.key === "PageDown" || event.key === "PageUp")) {
    entries.step(event.key === "PageDown" ? 1 : -1);
  } else if (event.altKey && event.key >= "1" && event.key <= String(mode.length)) {
    mode.selectedIndex = Number(event.key) - 1;
    update();
  } else if (event.altKey && event.key === "n" && current) {
    note.focus();
  } else if (event.altKey && event.key === "l") {
    showNotes();
    field.focus();
  } else if (event.altKey && event.key === "w") {
    document.getElementById("works").focus();
  } else if (event.altKey && event.key === "c") {
    matchCase.checked = !matchCase.checked;
    caseChanged();
  } else if (event.altKey && event.key === "t") {
    const dark = document.body.classList.toggle("dark");
    profile.saveTheme(dark ? "dark" : "light");
  } else if (document.activeElement === field && suggestions.key(event)) {
    // the suggestions' own keys
  } else if ((event.ctrlKey && event.key === "l") || event.key === "Escape") {
    suggestions.hide();
    field.focus();
    field.select();
  } else {
    const moved = document.activeElement === field && list.key(listKey(event));
    if (!moved) return;
    // The list's selection, moved by the keys, is no longer under the suggestions.
    suggestions.hide();
    event.preventDefault();
    moved.then(() => showState(status.textContent));
    return;
  }
  event.preventDefault();
  showState(status.textContent);
}

async function start() {
  const directory = new URLSearchParams(location.search).get("work");
  field.addEventListener("input", () => {
    const shown = [update(), suggestions.update(mode.value === "text" ? "" : field.value)];
    Promise.all(shown).then(measured);
  });
  field.addEventListener("blur", () => suggestions.hide());
  note.addEventListener("input", noteTyped);
  mode.addEventListener("change", () => {
    update();
    field.focus();
  });
  matchCase.addEventListener("change", () => {
    caseChanged();
    field.focus();
  });
  document.addEventListener("keydown", timing.keyPressed, true);
  document.addEventListener("keydown", onKey);
  field.focus();
  profile.readTheme().then((theme) => document.body.classList.toggle("dark", theme === "dark"));
  const matching = profile.readMatchCase();
  try {
    workTitle = await work.openWork(directory || "");
    workDirectory = directory;
    works.show(directory, workTitle);
    language = await work.spellingLanguage();
    showState("");
    listOpen = rows.open().then(async () => {
      headwords = (await work.position("")).count;
    });
    await listOpen;
    await suggestions.open(directory, await work.description());
    matchCase.checked = await matching;
    await update();
    kept = await profile.readHistory();
    const mine = kept.filter((entry) => entry.work === workDirectory);
    mine.forEach((entry) => history.push(entry));
    // The window opens on the last entry read in this work.
    if (mine.length) open(mine[mine.length - 1], false);
  } catch (error) {
    fail(error);
  }
}

start();
