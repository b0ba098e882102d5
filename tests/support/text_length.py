"""How long a text reads along its baseline on a profile sheet, as the
simplex drawing fonts advance each character: most digits and capitals one
text height, the blank three quarters, the narrow and wide ones apart.
Trailing blanks do not count; a control code ("%%c") or an escape
("\\U+XXXX") is one character of one height."""
import re

ADVANCE = {}
for chars, a in ((' ', 0.75), ("!',.:;`|iIl", 0.45), ('1{}', 0.6), ('()[]', 0.7),
                 ('"frtj', 0.75), ('*^J', 0.85), ('hknsuxz', 0.9),
                 ('-+=/%~W&', 1.2), ('m@', 1.4), ('AMOQVYw<>_#4CG', 1.1)):
    for c in chars:
        ADVANCE[c] = a

CHAR = re.compile(r'%%.|\\U\+[0-9A-Fa-f]{4}|.', re.S)


def text_length(text, h):
    return h * sum(ADVANCE.get(c, 1.0) if len(c) == 1 else 1.0
                   for c in CHAR.findall(text.rstrip(' ')))
