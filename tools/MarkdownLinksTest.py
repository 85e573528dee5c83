"""MarkdownLinksTest.py SOURCE_DIR: every relative link and picture of every
Markdown file of the tree points at a file that exists, and a link to a
heading (page.md#heading, or #heading within the page) at a heading that
page has. Links with a scheme (https:, mailto:) are not followed. Code spans
and code blocks are not links."""
import os
import re
import subprocess
import sys
import urllib.parse

root = os.path.abspath(sys.argv[1])


def markdown_files():
    """The tree's Markdown files: git's, new ones too, in a checkout; else
    every one outside the build folders and hidden folders."""
    if os.path.exists(os.path.join(root, ".git")):
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard", "--", "*.md"],
            capture_output=True, text=True, check=True).stdout.split("\0")
        return sorted({name for name in listed if name and os.path.isfile(os.path.join(root, name))})
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith(".") and s != "build"]
        found += [os.path.relpath(os.path.join(folder, f), root) for f in files if f.endswith(".md")]
    return sorted(found)


# [text](target "title") and ![alt](target), with one level of parentheses
# inside the target; [label]: target; <img src="..."> and <a href="...">.
INLINE = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*(<[^>]*>|(?:[^()\s]|\([^()\s]*\))+)(?:\s+[\"'(].*?[\"')])?\s*\)")
DEFINITION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML = re.compile(r"<(?:img|a)\b[^>]*?\b(?:src|href)\s*=\s*[\"']([^\"']*)[\"']", re.IGNORECASE)
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")


def links(text):
    """(line number, target) of each link outside code."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            continue
        if opening:
            fence = opening.group(1)
            continue
        line = CODE_SPAN.sub("", line)
        for pattern in (INLINE, DEFINITION, HTML):
            for match in pattern.finditer(line):
                yield number, match.group(1).strip("<>")


def heading_anchors(text):
    """The anchors GitHub gives the headings of a page: lower case, without
    punctuation, blanks as hyphens, and -1, -2 after a repeated one."""
    anchors, seen, fence = set(), {}, None
    for line in text.splitlines():
        opening = FENCE.match(line)
        if fence or opening:
            if fence and opening and opening.group(1)[0] == fence[0]:
                fence = None
            elif not fence:
                fence = opening.group(1)
            continue
        heading = re.match(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not heading:
            continue
        words = re.sub(r"[`*_]|\[([^\]]*)\]\([^)]*\)", r"\1", heading.group(1)).lower()
        slug = "".join(c for c in words if c.isalnum() or c in " -_").replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        anchors.add(slug if count == 0 else f"{slug}-{count}")
    return anchors


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


files = markdown_files()
if not files:
    sys.exit(f"FAIL: no Markdown file under {root}")
broken, checked = [], 0
for name in files:
    page = os.path.join(root, name)
    for number, target in links(read(page)):
        if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target):
            continue
        checked += 1
        path, _, anchor = urllib.parse.unquote(target).partition("#")
        path = path.split("?")[0]
        if path.startswith("/"):
            resolved = os.path.join(root, path.lstrip("/"))
        elif path:
            resolved = os.path.normpath(os.path.join(os.path.dirname(page), path))
        else:
            resolved = page
        if not os.path.exists(resolved):
            broken.append(f"{name}:{number}: {target}: no such file")
        elif os.path.commonpath([root, os.path.abspath(resolved)]) != root:
            broken.append(f"{name}:{number}: {target}: outside the tree")
        elif anchor and resolved.endswith(".md") and anchor not in heading_anchors(read(resolved)):
            broken.append(f"{name}:{number}: {target}: no heading #{anchor} there")

if broken:
    print(f"FAIL: {len(broken)} of the {checked} relative links of {len(files)} Markdown files point at nothing:")
    print("\n".join(broken))
    sys.exit(1)
print(f"{checked} relative links and pictures of {len(files)} Markdown files point at what exists")
