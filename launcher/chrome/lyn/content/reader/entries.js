// The entries of a row: a row of the headword list stands for every entry of its key's
// spellings (GCIDE's "colour": the entry of Colour and the one of colour). One is read at a
// time; the bar above the article says which ("Entry 2 of 3") and leads to the others by its
// buttons, Alt+Page Down and Alt+Page Up.
export class Entries {
  constructor(bar, onMove) {
    this.bar = bar;
    this.onMove = onMove;
    this.counter = bar.querySelector("#entry-counter");
    this.previous = bar.querySelector("#entry-previous");
    this.next = bar.querySelector("#entry-next");
    this.files = [];
    this.at = 0;
    this.previous.addEventListener("click", () => this.step(-1));
    this.next.addEventListener("click", () => this.step(1));
  }

  // The entries of what is read (their files), the one shown at `at`; none: the bar hides.
  show(files, at) {
    this.files = files;
    this.at = at;
    this.bar.hidden = files.length < 2;
    this.previous.disabled = at === 0;
    this.next.disabled = at >= files.length - 1;
    this.counter.textContent = this.summary();
  }

  // Reads the next (1) or previous (-1) entry; false at an end.
  step(direction) {
    const to = this.at + direction;
    if (to < 0 || to >= this.files.length) return false;
    this.onMove(this.files, to);
    return true;
  }

  summary() {
    if (this.files.length < 2) return "";
    return this.bar.dataset.counter.replace("%1", this.at + 1).replace("%2", this.files.length);
  }
}
