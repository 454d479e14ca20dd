// The list beside the search field, one row selected and followed by the keyboard: either a
// few items shown whole (results, notes, suggestions), or rows without end read on demand from
// a source, {count, rows(first, n), matches?(index)} (the headword list): only the rows in
// sight, and a margin, are in the page; rows that do not match are shown muted.
const kPage = 10;
const kRowHeight = 24; // px, as #list.rows li in reader.css
const kMargin = 30; // rows read and kept in the page beyond each edge of the view

export class HeadwordList {
  constructor(element, onOpen) {
    this.element = element;
    this.scroller = element.parentElement;
    this.onOpen = onOpen;
    this.items = [];
    this.source = null;
    this.selected = -1;
    this.asked = 0; // fills of an older source are dropped
    element.addEventListener("click", (event) => {
      const row = event.target.closest("li");
      if (row) this.open(Number(row.dataset.index));
    });
    this.scroller.addEventListener("scroll", () => this.source && this.fill());
  }

  // items: [{label, file, score?, snippet?}]
  show(items) {
    this.source = null;
    this.items = items;
    this.asked++; // a reading of rows under way is for a list no longer shown
    this.element.classList.remove("rows");
    this.element.style.height = "";
    this.element.replaceChildren(...items.map((item, index) => this.row(item, index)));
    this.select(items.length ? 0 : -1);
  }

  // The rows of source, row at (its first when missing) selected at the top of the view.
  // Resolves once the rows in sight are shown.
  showRows(source, at) {
    this.source = source;
    this.items = new Map(); // index -> item
    this.asked++;
    this.again = Boolean(this.filling); // a reading of the rows before is under way
    this.element.classList.add("rows");
    this.element.style.height = source.count * kRowHeight + "px";
    this.element.replaceChildren();
    this.selected = Math.min(at || 0, source.count - 1);
    this.scroller.scrollTop = this.element.offsetTop + this.selected * kRowHeight;
    return this.fill();
  }

  count() {
    return this.source ? this.source.count : this.items.length;
  }

  // Reads the rows in sight that are missing and shows them, then, once they are painted, the
  // margin around them. One reading at a time: a scroll meanwhile reads again after it.
  fill() {
    if (this.filling) {
      this.again = true;
      return this.filling;
    }
    this.filling = this.read(0).then(() => {
      this.filling = null;
      if (this.again) {
        this.again = false;
        return this.fill();
      }
      requestAnimationFrame(() => this.source && !this.filling && this.read(kMargin));
    });
    return this.filling;
  }

  // Reads the missing rows in sight and margin rows beyond each edge, then shows them.
  async read(margin) {
    if (!this.source) return;
    const asked = this.asked;
    const top = Math.floor(Math.max(0, this.scroller.scrollTop - this.element.offsetTop) / kRowHeight);
    const first = Math.max(0, top - margin);
    const end = Math.min(this.source.count, top + this.visibleRows() + 1 + margin);
    let from = first;
    while (from < end && this.items.has(from)) from++;
    let to = end;
    while (to > from && this.items.has(to - 1)) to--;
    if (from < to) {
      const rows = await this.source.rows(from, to - from);
      if (asked !== this.asked) return;
      rows.forEach((item, i) => this.items.set(from + i, item));
    }
    this.render(Math.max(0, top - kMargin), Math.min(this.source.count, top + this.visibleRows() + 1 + kMargin));
  }

  render(first, end) {
    const rows = [];
    for (let index = first; index < end; ++index) {
      const item = this.items.get(index);
      if (!item) continue;
      const row = this.row(item, index);
      row.style.top = index * kRowHeight + "px";
      if (this.source.matches && !this.source.matches(index)) row.classList.add("beyond");
      if (index === this.selected) row.classList.add("selected");
      rows.push(row);
    }
    this.element.replaceChildren(...rows);
  }

  visibleRows() {
    return Math.max(1, Math.floor(this.scroller.clientHeight / kRowHeight));
  }

  row(item, index) {
    const row = document.createElement("li");
    row.dataset.index = index;
    row.setAttribute("role", "option");
    if (item.suggestion) row.className = "suggestion";
    row.append(item.label);
    if (item.score !== undefined) {
      const score = document.createElement("span");
      score.className = "score";
      score.textContent = item.score;
      row.prepend(score);
    }
    if (item.snippet) {
      const snippet = document.createElement("span");
      snippet.className = "snippet";
      // The engine marks the hits; everything else of the snippet stays text.
      for (const [i, part] of item.snippet.split(/<\/?mark>/).entries()) {
        const node = i % 2 ? document.createElement("mark") : document.createTextNode(part);
        if (i % 2) node.textContent = part;
        snippet.append(node);
      }
      row.append(snippet);
    }
    return row;
  }

  select(index) {
    const before = this.element.querySelector("li.selected");
    if (before) before.classList.remove("selected");
    this.selected = Math.max(-1, Math.min(index, this.count() - 1));
    if (this.source) return this.reveal();
    const row = this.element.children[this.selected];
    if (row) {
      row.classList.add("selected");
      row.scrollIntoView({ block: "nearest" });
    }
    return Promise.resolve();
  }

  // Scrolls the selected row into the view, reading the rows that come into it.
  reveal() {
    const top = this.element.offsetTop + this.selected * kRowHeight;
    const bottom = top + kRowHeight - this.scroller.clientHeight;
    if (this.scroller.scrollTop > top) this.scroller.scrollTop = top;
    else if (this.scroller.scrollTop < bottom) this.scroller.scrollTop = bottom;
    const row = this.element.querySelector(`li[data-index="${this.selected}"]`);
    if (row) row.classList.add("selected");
    return this.fill();
  }

  current() {
    return this.source ? this.items.get(this.selected) : this.items[this.selected];
  }

  open(index) {
    this.select(index);
    if (this.current()) this.onOpen(this.current());
  }

  // Moves the selection for a key, resolving once the row is shown, or null when the key is
  // not the list's.
  key(event) {
    const page = this.source ? this.visibleRows() - 1 : kPage;
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    if (event.key in moves) return this.select(Math.max(0, this.selected + moves[event.key]));
    if (this.source && (event.key === "Home" || event.key === "End")) {
      return this.select(event.key === "Home" ? 0 : this.count() - 1);
    }
    if (event.key === "Enter" && this.current()) {
      this.onOpen(this.current());
      return Promise.resolve();
    }
    return null;
  }
}
