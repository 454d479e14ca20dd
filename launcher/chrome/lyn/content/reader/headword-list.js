// The list beside the search field: headwords or search results, one selected, followed by
// the keyboard.
const kPage = 10;

export class HeadwordList {
  constructor(element, onOpen) {
    this.element = element;
    this.onOpen = onOpen;
    this.items = [];
    this.selected = -1;
    element.addEventListener("click", (event) => {
      const row = event.target.closest("li");
      if (row) this.open(Number(row.dataset.index));
    });
  }

  // items: [{label, file, score?, snippet?}]
  show(items) {
    this.items = items;
    this.element.replaceChildren(...items.map((item, index) => this.row(item, index)));
    this.select(items.length ? 0 : -1);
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
    const rows = this.element.children;
    if (this.selected >= 0 && rows[this.selected]) rows[this.selected].classList.remove("selected");
    this.selected = Math.max(-1, Math.min(index, this.items.length - 1));
    const row = rows[this.selected];
    if (row) {
      row.classList.add("selected");
      row.scrollIntoView({ block: "nearest" });
    }
  }

  current() {
    return this.items[this.selected];
  }

  open(index) {
    this.select(index);
    if (this.current()) this.onOpen(this.current());
  }

  // Moves the selection for a key; true when the key was the list's.
  key(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: kPage, PageUp: -kPage };
    if (event.key in moves) {
      this.select(Math.max(0, this.selected + moves[event.key]));
      return true;
    }
    if (event.key === "Enter" && this.current()) {
      this.onOpen(this.current());
      return true;
    }
    return false;
  }
}
