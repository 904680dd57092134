#!/usr/bin/env python3
"""Packs the app's files into one Qt resource file, which the build links into the programs.

    pack_resources.py QT_LIBEXEC OUTPUT.rcc media  GENERATED_FOLDER FONT...
    pack_resources.py QT_LIBEXEC OUTPUT.rcc scenes SOURCE_FOLDER MODULE_FOLDER FILE...
"""
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr


def media(generated, *fonts):
    """Pictures and sounds keep their paths below the generated folder."""
    files = {str(f.relative_to(generated)): f for f in generated.rglob("*") if f.is_file()}
    return files | {f"fonts/{font.name}": font for font in fonts}


def scenes(tools, source, module, *paths):
    """Texts keep their paths below src/. QML files become the flat module Quenby, compiled.

    A table's texts are also found by the name of its scene, as in Games/Morvane/rules.md.
    """
    files = {str(p.relative_to(source)): p for p in paths if p.suffix != ".qml"}
    qmldir = ["module Quenby", "typeinfo engine.qmltypes", "depends QtQuick"]
    module.mkdir(parents=True, exist_ok=True)
    for path in (p for p in paths if p.suffix == ".qml"):
        alias = f"qml/Quenby/{path.name}"
        if alias in files:
            sys.exit(f"{path}: another QML file has this name")
        text = path.read_text(encoding="utf-8")
        copy, bytecode = module / path.name, module / f"{path.name}c"
        if not bytecode.exists() or not copy.exists() or copy.read_text(encoding="utf-8") != text:
            bytecode.unlink(missing_ok=True)
            copy.write_text(text, encoding="utf-8")
            run(tools / "qmlcachegen", "--only-bytecode", "-o", bytecode, path)
        files |= {alias: copy, f"{alias}c": bytecode}
        if path.is_relative_to(source / "games"):
            files |= {f"Games/{path.stem}/{md.name}": md for md in path.parent.glob("*.md")}
        kind = "singleton " if "pragma Singleton" in text else ""
        qmldir.append(f"{kind}{path.stem} 1.0 {path.name}")
    for stale in set(module.glob("*.qml*")) - set(files.values()) - {module / "engine.qmltypes"}:
        stale.unlink()
    (module / "qmldir").write_text("\n".join(qmldir) + "\n", encoding="utf-8")
    return files | {"qml/Quenby/qmldir": module / "qmldir"}


def run(*command):
    if subprocess.run(command, check=False).returncode != 0:
        sys.exit(1)


def main():
    tools, output, kind, *paths = map(Path, sys.argv[1:])
    files = media(*paths) if kind.name == "media" else scenes(tools, *paths)
    rows = [f"<file alias={quoteattr(a)}>{escape(str(f))}</file>" for a, f in sorted(files.items())]
    index = output.with_suffix(".qrc")
    index.write_text("<RCC><qresource>\n" + "\n".join(rows) + "\n</qresource></RCC>\n", "utf-8")
    run(tools / "rcc", "--binary", "--no-compress", "-o", output, index)


if __name__ == "__main__":
    main()
