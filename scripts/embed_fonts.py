"""Cuts the fonts down to the characters of the sources and writes them as a C++ file.

Usage: embed_fonts.py CJK_FONT LATIN_FONT SOURCE_FOLDER OUTPUT
Fails when a character of the sources is in neither font, since it would be a silent blank.
"""

import io
import sys
from pathlib import Path

SIMPLIFIED_CHINESE_FACE = 2


def characters_of(folder):
    found = {chr(code) for code in range(0x20, 0x7F)}
    for path in Path(folder).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return found


def cut(path, face, wanted):
    """Returns the bytes of the font reduced to `wanted`, and the characters that it lacks."""
    from fontTools import subset, ttLib  # Slow to import, and mostly not needed.

    font = ttLib.TTFont(path, fontNumber=face, recalcTimestamp=False)
    known = font.getBestCmap()
    cutter = subset.Subsetter(subset.Options(layout_features=[], hinting=False, desubroutinize=True))
    cutter.populate(text="".join(wanted))
    cutter.subset(font)
    data = io.BytesIO()
    font.save(data)
    return data.getvalue(), {c for c in wanted if ord(c) not in known}


def definition(name, data):
    return (f"std::span<const unsigned char> {name}() {{\n"
            f"  static const unsigned char bytes[] = {{{','.join(map(str, data))}}};\n"
            f"  return bytes;\n}}\n")


def main(cjk_font, latin_font, folder, output):
    wanted = characters_of(folder)
    heading = f"// Generated for: {''.join(sorted(wanted))} .\n"
    output = Path(output)
    if output.exists() and output.read_text(encoding="utf-8").startswith(heading):
        return
    cjk, rest = cut(cjk_font, SIMPLIFIED_CHINESE_FACE, wanted)
    latin, missing = cut(latin_font, -1, rest | {" "})
    if missing:
        sys.exit("No font can draw: " + ", ".join(f"{c} (U+{ord(c):04X})" for c in sorted(missing)))
    output.write_text(heading + '#include "engine/text/font_data.h"\nnamespace waterlab {\n' +
                      definition("chineseFontData", cjk) + definition("latinFontData", latin) + "}\n",
                      encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
