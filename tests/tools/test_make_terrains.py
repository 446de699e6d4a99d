#!/usr/bin/env python3
"""tools/make_terrains.py run on edited tables: a table that cannot be played is refused with a
line naming the lesson and nothing written; a shorter table gives as many layouts and buttons."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


def run_generator(edit, content):
    """Runs the generator as its own process with `edit` (Python statements on the module `m`)
    applied to its tables, writing into the folder `content`."""
    program = f"import sys; sys.path.insert(0, {TOOLS!r}); import make_terrains as m\n{edit}\nm.main({content!r})\n"
    return subprocess.run([sys.executable, "-B", "-c", program], capture_output=True, text=True)


class MakeTerrains(unittest.TestCase):
    def test_a_table_that_cannot_be_played_is_refused_by_name_and_nothing_is_written(self):
        cases = [
            ("a lesson of zones only", "m.LESSONS[3] = ['stop', ('limit', 30), 'light']", "lesson 3 "),
            ("a lesson with no pieces", "m.LESSONS[0] = []", "lesson 0 "),
            ("no lessons at all", "m.LESSONS.clear()", "LESSONS has no lesson"),
            ("a challenge past the last lesson", "del m.LESSONS[12:]", "challenge 2 of Terrain1 runs along lesson 18"),
            ("crates past the last lesson", "del m.LESSONS[16:]; m.CHALLENGES.clear()",
             "crate points stand on lesson 16"),
        ]
        for what, edit, says in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as content:
                result = run_generator(edit, content)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(says, result.stderr)
                self.assertIn("nothing written", result.stderr)
                self.assertEqual(os.listdir(content), [], "a refused table writes nothing")

    def test_the_lessons_table_gives_the_terrains_layouts_and_the_level_select_buttons(self):
        with tempfile.TemporaryDirectory() as content:
            # Seven lessons: a full page of five and a page of two; no challenge or crate on the missing ones.
            result = run_generator("del m.LESSONS[7:]; m.CHALLENGES = {name: [] for name in m.TERRAINS}; "
                                   "m.CRATE_LESSONS = [2, 4]", content)
            self.assertEqual(result.returncode, 0, result.stderr)
            for terrain in ("Terrain1", "Terrain2"):
                with open(os.path.join(content, "scenes", terrain + ".json")) as f:
                    scene = json.load(f)
                levels = next(o for o in scene["objects"] if o["name"] == "Levels")
                self.assertEqual([child["name"] for child in levels["children"]],
                                 [f"Level{k}" for k in range(7)], terrain)
            with open(os.path.join(content, "resources", "UI", "LevelSelect.json")) as f:
                panel = json.load(f)
            pages = [[button["overrides"]["Label"]["components"][0]["text"] for button in page["children"]]
                     for page in panel["children"]]
            self.assertEqual(pages, [["1", "2", "3", "4", "5"], ["6", "7"]])
            self.assertEqual([page["components"][1]["levelPage"] for page in panel["children"]], [0, 1])


if __name__ == "__main__":
    unittest.main()
