// Documents an article links to (web pages, mail addresses, files) are not the reader's: the
// desktop's document opener hands them to their application.
const kOpener = "@ztreader.org/zt_shell_execute;1";

export async function open(target) {
  const [answer] = await lynCall([lynService(kOpener, "ztIShellExecute", "ShellExecute", ["open", target])]);
  if (!answer || answer.status !== 0) throw new Error((answer && answer.error) || "no document opener");
}
