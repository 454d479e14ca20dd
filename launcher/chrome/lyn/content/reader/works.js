// The works menu: the works registered in the profile (the preference reader.works), the one
// read selected; choosing another opens it in the window. "Add a work…" opens the desktop's
// directory chooser (lyn's, asked for by the message handler "directory"), "Add a work by its
// path…" shows a field where the user types a work's directory; either is opened before it is
// registered.
import * as work from "./client.js";
import * as profile from "./profile.js";

const kChoose = "choose";
const kType = "type";

// The directory the user chooses in lyn's dialog, "" when none.
async function chosenDirectory(from) {
  const text = document.getElementById("works").dataset;
  const asked = { title: text.choose, accept: text.accept, cancel: text.cancel, folder: from };
  return (await window.webkit.messageHandlers.directory.postMessage(JSON.stringify(asked))) || "";
}

// The directory holding a work's directory.
function parentOf(directory) {
  return directory.replace(/\/+[^/]*\/*$/, "") || "/";
}

export class WorksMenu {
  // menu: the select; path: the field of a new work's directory; onError(error).
  constructor(menu, path, onError) {
    this.menu = menu;
    this.path = path;
    this.onError = onError;
    this.works = [];
    menu.addEventListener("change", () => this.chosen());
    path.addEventListener("keydown", (event) => {
      if (event.key === "Enter") this.add(path.value.trim());
      else if (event.key === "Escape") this.closePath();
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
  }

  // Lists the registered works, the one open (registered if it was not) selected.
  async show(directory, title) {
    this.works = await profile.readWorks();
    const known = this.works.find((w) => w.directory === directory);
    if (!known || known.title !== title) {
      if (known) known.title = title;
      else this.works.push({ directory: directory, title: title });
      profile.saveWorks(this.works);
    }
    this.render(directory);
  }

  render(directory) {
    const options = this.works.map((w) => {
      const option = new Option(w.title || w.directory, w.directory);
      option.title = w.directory;
      return option;
    });
    options.push(new Option(this.menu.dataset.add, kChoose), new Option(this.menu.dataset.type, kType));
    this.menu.replaceChildren(...options);
    this.menu.value = directory;
    this.current = directory;
  }

  chosen() {
    const choice = this.menu.value;
    if (choice !== kChoose && choice !== kType) return this.open(choice);
    this.menu.value = this.current;
    if (choice === kChoose) return this.choose();
    this.path.hidden = false;
    this.path.value = "";
    this.path.focus();
  }

  // A directory chosen in the desktop's dialog is added; none chosen, the field has the focus.
  async choose() {
    const directory = await chosenDirectory(parentOf(this.current || ""));
    if (directory) return this.add(directory);
    document.getElementById("field").focus();
  }

  closePath() {
    this.path.hidden = true;
    document.getElementById("field").focus();
  }

  // A directory chosen or typed: opened, registered, then read in the window.
  async add(directory) {
    try {
      const title = await work.titleOf(directory);
      if (!this.works.some((w) => w.directory === directory)) {
        this.works.push({ directory: directory, title: title });
        profile.saveWorks(this.works);
      }
      this.path.hidden = true;
      this.open(directory);
    } catch (error) {
      this.onError(error);
    }
  }

  open(directory) {
    if (directory === this.current) return;
    location.search = "?work=" + encodeURIComponent(directory);
  }
}
