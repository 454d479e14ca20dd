// Find in the article (Ctrl+F; Enter and Shift+Enter for the next and previous match,
// Escape closes), zoom of the article (Ctrl+plus, Ctrl+minus, Ctrl+0), and Tab from the
// mode to the article's links. The window's title says the zoom and the matches counted.
const text = document.body.dataset;

export class FindBar {
  constructor(view, bar, mode, changed) {
    this.view = view;
    this.bar = bar;
    this.input = bar.querySelector("input");
    this.matches = bar.querySelector("#matches");
    this.changed = changed;
    this.found = null;
    this.zoom = 100;
    document.addEventListener("keydown", (event) => this.key(event, mode));
    this.input.addEventListener("input", () => this.view.find(this.input.value, false));
    this.input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") this.view.find(this.input.value, event.shiftKey);
      if (event.key === "Escape") this.close();
    });
    view.listen((detail) => {
      if (detail.found === undefined) return;
      this.found = this.input.value ? detail.found : null;
      this.matches.textContent = this.found === null ? "" : this.found;
      this.changed();
    });
  }

  key(event, mode) {
    const ctrl = event.ctrlKey && !event.altKey;
    if (ctrl && event.key === "f") {
      this.bar.hidden = false;
      this.input.focus();
      this.input.select();
      if (this.input.value) this.view.find(this.input.value, false);
    } else if (ctrl && (event.key === "+" || event.key === "=" || event.key === "-" || event.key === "0")) {
      this.zoom = this.view.zoomBy(event.key === "0" ? 0 : event.key === "-" ? -1 : 1);
      this.changed();
    } else if (event.key === "Tab" && !event.shiftKey && event.target === mode) {
      if (!this.view.focus()) return;
    } else {
      return;
    }
    event.preventDefault();
  }

  close() {
    this.bar.hidden = true;
    this.found = null;
    this.view.find("", false);
    this.changed();
  }

  // "zoom 125%" when not at the usual size, and the matches of a find.
  summary() {
    const parts = [];
    if (this.zoom !== 100) parts.push(text.zoom.replace("%d", this.zoom));
    if (this.found !== null) parts.push(text.matches.replace("%d", this.found));
    return parts.join(" — ");
  }
}
