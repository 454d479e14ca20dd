// Pronunciation: an entry with MP3 media gets a play button (the MP3 player), and "record my
// voice" records a few seconds (the sound recorder) to play back beside it. Alt+P plays, Alt+R
// records, Alt+M plays the recording. When no sound device is usable the bar says so.
import * as work from "./client.js";

const kMp3 = "@ztreader.org/zt_mp3;1";
const kRecorder = "@ztreader.org/zt_sound_recorder;1";
const kSeconds = 3;
const kRate = 22050;

function call(handle, iface, method, args) {
  return { handle: handle, interface: iface, method: method, args: args || [] };
}

function get(handle, iface, name) {
  return { handle: handle, interface: iface, get: name };
}

// One answer of the gateway, its out-parameters; throws on a failure.
async function one(request) {
  const [answer] = await lynCall([request]);
  if (!answer || answer.status !== 0) throw new Error((answer && answer.error) || "status " + (answer && answer.status));
  return answer.out || answer;
}

// An attribute's value.
async function value(handle, iface, name) {
  return Object.values(await one(get(handle, iface, name)))[0];
}

async function make(contract, iface) {
  return (await one({ contract: contract, interface: iface })).handle;
}

function wait(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

export class Pronunciation {
  constructor(bar, changed) {
    this.bar = bar;
    this.text = bar.dataset;
    this.status = bar.querySelector("#sound-status");
    this.mine = bar.querySelector("#mine");
    this.changed = changed;
    this.names = [];
    this.said = "";
    bar.querySelector("#play").addEventListener("click", () => this.play());
    bar.querySelector("#record").addEventListener("click", () => this.record());
    this.mine.addEventListener("click", () => this.playMine());
    document.addEventListener("keydown", (event) => {
      if (!event.altKey || this.bar.hidden) return;
      const action = { p: () => this.play(), r: () => this.record(), m: () => this.playMine() }[event.key];
      if (!action) return;
      event.preventDefault();
      action();
    });
  }

  // The entry read: its MP3 files, if any, get the bar.
  async show(file) {
    const names = file === undefined ? [] : await work.media(file);
    this.names = names.filter((name) => /\.mp3$/i.test(name));
    this.bar.hidden = this.names.length === 0;
    this.say("");
  }

  say(text) {
    this.said = text;
    this.status.textContent = text;
    this.changed();
  }

  summary() {
    return this.bar.hidden ? "" : this.said;
  }

  async play() {
    if (!this.names.length) return;
    try {
      this.player = this.player || (await make(kMp3, "ztIMp3"));
      const data = (await work.mediaData(this.names[0])).data;
      await one(call(this.player, "ztIMp3", "Load", [data]));
      lynCall({ release: data });
      await one(call(this.player, "ztIMp3", "Play", [true]));
      this.say(this.text.playing);
      while (await value(this.player, "ztIMp3", "Playing")) await wait(100);
      const status = await value(this.player, "ztIMp3", "Status");
      this.say(status === 0 ? this.text.played : this.text.nodevice);
    } catch (error) {
      this.say(this.text.nodevice + " (" + error.message + ")");
    }
  }

  // Records kSeconds, then offers to play the recording back.
  async record() {
    try {
      this.recorder = this.recorder || (await make(kRecorder, "ztISoundRecorder"));
      await one(call(this.recorder, "ztISoundRecorder", "Init", [16, 1, kRate, kSeconds]));
      await one(call(this.recorder, "ztISoundRecorder", "Record"));
      this.say(this.text.recording);
      // Stop keeps what was captured and counts it.
      await wait(kSeconds * 1000 + 300);
      await one(call(this.recorder, "ztISoundRecorder", "Stop"));
      const failed = await value(this.recorder, "ztISoundRecorder", "LastError");
      const length = await value(this.recorder, "ztISoundRecorder", "RecordedLength");
      this.mine.disabled = failed !== 0 || length === 0;
      this.say((this.mine.disabled ? this.text.nomicrophone : this.text.recorded));
    } catch (error) {
      this.say(this.text.nomicrophone + " (" + error.message + ")");
    }
  }

  async playMine() {
    if (!this.recorder || this.mine.disabled) return;
    try {
      await one(call(this.recorder, "ztISoundRecorder", "Play"));
      this.say(this.text.playing);
      await wait(kSeconds * 1000 + 300);
      const failed = await value(this.recorder, "ztISoundRecorder", "LastError");
      this.say(failed === 0 ? this.text.playedmine : this.text.nodevice);
    } catch (error) {
      this.say(this.text.nodevice + " (" + error.message + ")");
    }
  }
}
