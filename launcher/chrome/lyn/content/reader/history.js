// Back and forward through the entries read in this window.
export class History {
  constructor() {
    this.entries = [];
    this.at = -1;
  }

  // A new entry drops those after the current one.
  push(entry) {
    this.entries.splice(this.at + 1, this.entries.length, entry);
    this.at = this.entries.length - 1;
  }

  // The entry one step back (-1) or forward (1), or null at an end.
  go(step) {
    const to = this.at + step;
    if (to < 0 || to >= this.entries.length) return null;
    this.at = to;
    return this.entries[to];
  }
}
