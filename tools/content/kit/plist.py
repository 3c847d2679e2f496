"""A small XML property-list writer (dict, list, str, bool, int, float), keys in the
order given, so descriptions read in the order their authors wrote them."""

from xml.sax.saxutils import escape


def dumps(value):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">']
    _write(value, 0, lines)
    lines.append("</plist>")
    return ("\n".join(lines) + "\n").encode("utf-8")


def _write(value, depth, lines):
    pad = "\t" * depth
    if isinstance(value, dict):
        lines.append(pad + "<dict>")
        for key, item in value.items():
            lines.append(f"{pad}\t<key>{escape(str(key))}</key>")
            _write(item, depth + 1, lines)
        lines.append(pad + "</dict>")
    elif isinstance(value, (list, tuple)):
        lines.append(pad + "<array>")
        for item in value:
            _write(item, depth + 1, lines)
        lines.append(pad + "</array>")
    elif isinstance(value, bool):
        lines.append(pad + ("<true/>" if value else "<false/>"))
    elif isinstance(value, int):
        lines.append(f"{pad}<integer>{value}</integer>")
    elif isinstance(value, float):
        lines.append(f"{pad}<real>{value:.6g}</real>")
    else:
        lines.append(f"{pad}<string>{escape(str(value))}</string>")
