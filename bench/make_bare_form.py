#!/usr/bin/env python3
"""Writes the component table of the bare window from the editor's form file.

Usage: make_bare_form.py FORM_FILE HEADER

The bare window takes every position, size, text and font height from here,
so it cannot drift from the editor's form. Only what a window shows is kept:
the file dialog has no window and is left out.
"""
import re
import sys

KINDS = {
    "TPageControl": "PageControl",
    "TTabSheet": "Page",
    "TLabel": "Label",
    "TEdit": "Edit",
    "TButton": "Button",
    "TComboBox": "ComboBox",
    "TMemo": "Memo",
}
NON_VISUAL = {"TOpenDialog"}


class FormObject:
    def __init__(self, name, class_name):
        self.name = name
        self.class_name = class_name
        self.properties = {}
        self.children = []


def read_string(text):
    """'text' with '' for one quote, as the form file writes strings."""
    if not (text.startswith("'") and text.endswith("'")):
        raise ValueError("not a string: " + text)
    return text[1:-1].replace("''", "'")


def parse(lines):
    root = None
    stack = []
    it = iter(lines)
    for raw in it:
        line = raw.strip()
        if not line:
            continue
        match = re.fullmatch(r"object (\w+): (\w+)", line)
        if match:
            obj = FormObject(*match.groups())
            if stack:
                stack[-1].children.append(obj)
            else:
                root = obj
            stack.append(obj)
        elif line == "end":
            stack.pop()
        else:
            name, value = (part.strip() for part in line.split("=", 1))
            if value == "(" or (value.startswith("(") and not value.endswith(")")):
                items = [value[1:].strip()] if value != "(" else []
                while not items or not items[-1].endswith(")"):
                    items.append(next(it).strip())
                items[-1] = items[-1][:-1]
                value = [read_string(item) for item in items if item]
            stack[-1].properties[name] = value
    return root


def integer(obj, name, default=None):
    value = obj.properties.get(name)
    if value is None:
        if default is None:
            raise ValueError(f"{obj.name} has no {name}")
        return default
    return int(value)


def text_of(obj):
    props = obj.properties
    if "Lines" in props:
        return "\r\n".join(props["Lines"])
    for name in ("Caption", "Text"):
        if name in props:
            return read_string(props[name])
    return ""


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\r", "\\r").replace("\n", "\\n")
    return 'L"' + escaped + '"'


def table_rows(form):
    rows = []
    font_name = read_string(form.properties["Font.Name"])
    form_font = integer(form, "Font.Height")

    def visit(obj, parent_index, parent_font, active_page):
        if obj.class_name in NON_VISUAL:
            return
        if obj.class_name not in KINDS:
            raise ValueError(f"{obj.name}: no bare counterpart of {obj.class_name}")
        if "Font.Name" in obj.properties and read_string(obj.properties["Font.Name"]) != font_name:
            raise ValueError(f"{obj.name}: a second font face")
        font = integer(obj, "Font.Height", parent_font)
        kind = KINDS[obj.class_name]
        is_page = kind == "Page"
        index = len(rows)
        rows.append({
            "name": obj.name,
            "kind": kind,
            "parent": parent_index,
            "left": 0 if is_page else integer(obj, "Left"),
            "top": 0 if is_page else integer(obj, "Top"),
            "width": 0 if is_page else integer(obj, "Width"),
            "height": 0 if is_page else integer(obj, "Height"),
            "text": text_of(obj),
            "font": font,
            "button_face": obj.properties.get("Color") == "clBtnFace",
            "drop_down": integer(obj, "DropDownCount", 0),
            "visible": not is_page or obj.name == active_page,
        })
        active = obj.properties.get("ActivePage", "")
        for child in obj.children:
            visit(child, index, font, active)

    for child in form.children:
        visit(child, -1, form_font, "")
    return rows, font_name


def write_header(form, rows, font_name, out):
    def bool_text(value):
        return "true" if value else "false"

    out.write("// Generated from the editor's form file by make_bare_form.py: do not edit.\n")
    out.write("#pragma once\n\n")
    out.write("enum class BareKind { PageControl, Page, Label, Edit, Button, ComboBox, Memo };\n\n")
    out.write("struct BareComponent {\n"
              "  const wchar_t* name;\n"
              "  BareKind kind;\n"
              "  int parent;  // index in kBareComponents; -1 for the form\n"
              "  int left, top, width, height;  // 96 DPI; a page fills its page control\n"
              "  const wchar_t* text;\n"
              "  int fontHeight;\n"
              "  bool buttonFace;\n"
              "  int dropDownCount;\n"
              "  bool visible;\n"
              "};\n\n")
    out.write(f"inline constexpr wchar_t kBareFormCaption[] = {cpp_string(read_string(form.properties['Caption']))};\n")
    out.write(f"inline constexpr int kBareFormWidth = {integer(form, 'Width')};\n")
    out.write(f"inline constexpr int kBareFormHeight = {integer(form, 'Height')};\n")
    out.write(f"inline constexpr wchar_t kBareFontName[] = {cpp_string(font_name)};\n")
    out.write(f"inline constexpr int kBareFormFontHeight = {integer(form, 'Font.Height')};\n\n")
    out.write("inline constexpr BareComponent kBareComponents[] = {\n")
    for row in rows:
        out.write(
            f"    {{{cpp_string(row['name'])}, BareKind::{row['kind']}, {row['parent']}, "
            f"{row['left']}, {row['top']}, {row['width']}, {row['height']}, {cpp_string(row['text'])}, "
            f"{row['font']}, {bool_text(row['button_face'])}, {row['drop_down']}, {bool_text(row['visible'])}}},\n")
    out.write("};\n")


def main():
    form_file, header = sys.argv[1:3]
    with open(form_file, encoding="utf-8") as f:
        form = parse(f.read().splitlines())
    rows, font_name = table_rows(form)
    with open(header, "w", encoding="utf-8", newline="\n") as out:
        write_header(form, rows, font_name, out)


if __name__ == "__main__":
    main()
