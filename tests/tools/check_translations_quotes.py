#!/usr/bin/env python3
"""The quotation check of tools/check-translations, on a table of cases: each a
translation with the problem it must find, or none."""
import importlib.machinery
import importlib.util
import pathlib
import sys

tool = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-translations"
loader = importlib.machinery.SourceFileLoader("check_translations", str(tool))
loader_spec = importlib.util.spec_from_loader(loader.name, loader)
check = importlib.util.module_from_spec(loader_spec)
loader.exec_module(check)

NBSP = "\u00a0"
CASES = [
    # language, English, translation, the problem found (a part of its text) or None
    ("de", 'The picture "%1" is missing', "Das Bild „%1“ fehlt", None),
    ("de", 'The picture "%1" is missing', 'Das Bild "%1" fehlt', "straight double quotes"),
    ("de", 'The picture "%1" is missing', "Das Bild „%1” fehlt", "” of another language"),
    ("de", 'The picture "%1" is missing', "Das Bild «%1» fehlt", "« » of another language"),
    ("de", "Unexpected argument '%1'.", "Unerwartetes Argument '%1'.", "straight single quotes"),
    ("fr", 'The picture "%1"', f"L'image «{NBSP}%1{NBSP}»", None),
    ("fr", 'The picture "%1"', "L'image «%1»", "no-break space"),
    ("fr", 'The picture "%1"', f"L'image «{NBSP}%1 »", "no-break space"),
    ("fr", "Vornix's file 'catalog.txt'", f"le fichier «{NBSP}catalog.txt{NBSP}» de Vornix", None),
    ("es", 'Press "%1"', "Pulsa «%1»", None),
    ("es", 'Press "%1"', "Pulsa “%1”", "of another language"),
    ("it", 'the picture "%1"', "l'immagine «%1» dell'autore", None),
    ("it", 'the picture "%1"', "l'immagine «%1» dell'autore»", "do not pair up"),
    ("it", "'%1' is not a valid integer value", "'%1' non è un valore intero valido", "straight single quotes"),
    ("it", "Start Quiz can use it", '"Avvia quiz" può usarla', "straight double quotes"),
    ("pt_BR", 'the picture "%1"', "a imagem “%1”", None),
    ("pt_BR", 'the picture "%1"', "a imagem „%1“", "„ of another language"),
    ("pt_BR", "it's the user's own", "é do próprio usuário, d'água", None),
    # A straight quote the English has unpaired is no quotation: a literal kept.
    ("pt_BR", 'a line ending in one " is read as it stands', 'uma linha que termina em um " é lida como está', None),
    # English is the source language: nothing to check.
    ("en", 'The picture "%1"', 'The picture "%1"', None),
]

failures = 0
for language, source, form, wanted in CASES:
    found = check.quotation_problems(language, source, form)
    if (wanted is None and found) or (wanted is not None and not any(wanted in problem for problem in found)):
        failures += 1
        print(f"FAILED: {language}: {form!r}: wanted {wanted!r}, found {found!r}", file=sys.stderr)
print(f"{len(CASES) - failures} of {len(CASES)} cases as they should be")
sys.exit(1 if failures else 0)
