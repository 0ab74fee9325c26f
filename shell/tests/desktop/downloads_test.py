"""Export and import on the roadmap, through the shell's own handling of the web view's downloads and
file chooser. The test build over the built site answers the dialogs from files (QUORPEL_TEST_DIALOGS),
so no real dialog is ever shown; the buttons get real clicks. Without WebDriver (under automation
the web view handles downloads and file choosers itself), so a page script reports where the
buttons are and the stored progress is read from disk."""
import json
import os
import re
import tempfile
import time
import unittest

from harness import App, NAMES, wait_until, window_origin, x_click

PROGRESS = {"app": "quorpel-code", "version": 1, "solved": {"two-sum": "2026-01-02", "valid-anagram": "2026-01-05"}}
EXPORT_NAME = re.compile(r"quorpel-code-progress-\d{4}-\d{2}-\d{2}\.json")
BUTTONS_KEY = "quorpel-code:test-buttons"

# Stores PROGRESS before the first page reads it (when asked), and once the roadmap is live and its layout
# has settled (loaded, fonts in, the buttons where they were a moment ago) reports the centres of its
# Export and Import buttons.
PAGE_SCRIPT = """
if (%(seed)s && localStorage.getItem('quorpel-code:progress') === null)
  localStorage.setItem('quorpel-code:progress', %(progress)s);
window.addEventListener('load', async () => {
  await document.fonts.ready;
  let previous = '';
  const report = () => {
    const find = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(label));
    const buttons = { export: find('Export progress'), import: find('Import progress') };
    const centre = (b) => { const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; };
    const now = buttons.export && buttons.import && !document.querySelector('astro-island[ssr]')
      ? JSON.stringify({ export: centre(buttons.export), import: centre(buttons.import) }) : '';
    if (now === '' || now !== previous) {
      previous = now;
      setTimeout(report, 300);
      return;
    }
    localStorage.setItem('%(key)s', now);
  };
  report();
});
"""


class Roadmap:
    """The test build on the roadmap, its dialogs answered from files in `self.dialogs`."""

    def __init__(self, seed, download_folder=None):
        self.app = App("quorpel-code-test-site")
        self.dialogs = tempfile.mkdtemp(prefix="quorpel-dialogs-")
        if download_folder:
            config = os.path.join(self.app.home, ".config")
            os.makedirs(config, exist_ok=True)
            with open(os.path.join(config, "user-dirs.dirs"), "w") as f:
                f.write(f'XDG_DOWNLOAD_DIR="$HOME/{download_folder}"\n')
            os.makedirs(os.path.join(self.app.home, download_folder))
        script = PAGE_SCRIPT % {"seed": json.dumps(seed), "progress": json.dumps(json.dumps(PROGRESS)),
                                "key": BUTTONS_KEY}
        self.app.launch(QUORPEL_TEST_DIALOGS=self.dialogs, QUORPEL_TEST_PAGE_SCRIPT=script)
        reported = wait_until(lambda: self.app.local_storage().get(BUTTONS_KEY), timeout=90, what="the roadmap")
        self.buttons = json.loads(reported)

    def answer(self, name, text):
        path = os.path.join(self.dialogs, name)
        if text is None:
            if os.path.exists(path):
                os.unlink(path)
        else:
            with open(path, "w") as f:
                f.write(text + "\n")

    def click(self, button):
        left, top = window_origin(NAMES["productName"])
        x, y = self.buttons[button]
        x_click(int(left + x), int(top + y))

    def export(self, answer):
        """Clicks Export with the save dialog answering `answer`; returns the proposal (folder, name)."""
        proposal = os.path.join(self.dialogs, "save-proposal")
        if os.path.exists(proposal):
            os.unlink(proposal)
        self.answer("save-answer", answer)
        self.click("export")
        wait_until(lambda: read_text(proposal).endswith("\n"), timeout=60, what="the save dialog")
        return tuple(read_text(proposal).splitlines())

    def files(self):
        """Every file under HOME and the dialogs folder, but the web view's own data."""
        own = {os.path.join(self.app.home, part) for part in (".local/share/" + NAMES["appIdentifier"], ".cache", "run")}
        found = set()
        for top in (self.app.home, self.dialogs):
            for folder, subfolders, names in os.walk(top):
                subfolders[:] = [s for s in subfolders if os.path.join(folder, s) not in own]
                found.update(os.path.join(folder, name) for name in names)
        return found

    def close(self):
        try:
            status = self.app.close_window()
        finally:
            self.app.close()
        return status


def read_text(path):
    """The file's text, or "" while it is not there."""
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class SavingAnExport(unittest.TestCase):
    def test_cancel_save_and_replace_each_do_what_the_user_answered(self):
        roadmap = Roadmap(seed=True)
        try:
            home = roadmap.app.home
            target = os.path.join(home, "saved", "progress.json")
            os.makedirs(os.path.dirname(target))

            with self.subTest("without a download folder the suggested name is proposed in home"):
                roadmap.answer("save-answer", "cancel")
                before = roadmap.files()
                folder, name = roadmap.export("cancel")
                self.assertEqual(folder, home)
                self.assertRegex(name, EXPORT_NAME)
            with self.subTest("a cancelled save writes nothing anywhere"):
                time.sleep(1.5)
                self.assertEqual(roadmap.files() - before, {os.path.join(roadmap.dialogs, "save-proposal")})

            with self.subTest("the file written is the exported record"):
                roadmap.export("save " + target)
                wait_until(lambda: os.path.exists(target) and os.path.getsize(target) > 0, what="the saved file")
                time.sleep(1)  # the download has finished
                self.assertEqual(read_json(target), PROGRESS)

            with self.subTest("an existing file is kept unless the user agreed to replace it"):
                with open(target, "w") as f:
                    f.write("kept")
                roadmap.export("save " + target)
                time.sleep(1.5)
                with open(target) as f:
                    self.assertEqual(f.read(), "kept")

            with self.subTest("and replaced when the user agreed"):
                roadmap.export("replace " + target)
                wait_until(lambda: read_text(target) not in ("", "kept"), what="the replaced file")
                time.sleep(0.5)
                self.assertEqual(read_json(target), PROGRESS)
                self.assertEqual(os.listdir(os.path.dirname(target)), ["progress.json"])
        finally:
            self.assertEqual(roadmap.close(), 0)

    def test_the_download_folder_is_proposed_when_there_is_one(self):
        roadmap = Roadmap(seed=False, download_folder="Downloads")
        try:
            folder, name = roadmap.export("cancel")
            self.assertEqual(folder, os.path.join(roadmap.app.home, "Downloads"))
            self.assertRegex(name, EXPORT_NAME)
        finally:
            self.assertEqual(roadmap.close(), 0)


class Importing(unittest.TestCase):
    def test_the_chosen_file_is_imported(self):
        roadmap = Roadmap(seed=False)
        try:
            chosen = os.path.join(roadmap.dialogs, "chosen.json")
            with open(chosen, "w") as f:
                json.dump(PROGRESS, f)
            roadmap.answer("open-answer", chosen)
            roadmap.click("import")
            stored = wait_until(lambda: roadmap.app.local_storage().get("quorpel-code:progress"), timeout=30,
                                what="the imported progress")
            self.assertEqual(json.loads(stored)["solved"], PROGRESS["solved"])
        finally:
            self.assertEqual(roadmap.close(), 0)


if __name__ == "__main__":
    unittest.main()
