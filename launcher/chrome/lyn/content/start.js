// The start page names the profile and the locale it runs in, asked of the platform.
"use strict";

window.addEventListener("DOMContentLoaded", () => {
  lynCall([
    lynService("@ztreader.org/profile/manager;1", "ztIProfileManager", "GetCurrentProfile"),
    lynService("@ztreader.org/chrome/chrome-registry;1", "ztIChromeRegistry", "GetUILocale"),
  ]).then((answers) => {
    if (!answers || answers[0].status !== 0 || answers[1].status !== 0) return;
    const profile = answers[0].out.name;
    document.getElementById("profile").textContent = profile + " · " + answers[1].out.locale;
    document.title = document.title + " - " + profile;
  });
});
