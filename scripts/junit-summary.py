"""Sums the JUnit XML files of one folder and prints 'N passed, N failed' (', N skipped').

Each failed case is named with the start of its failure's message, so that a run whose folder is
gone still tells why it failed."""
import pathlib
import sys
import xml.etree.ElementTree as ET

folder = pathlib.Path(sys.argv[1])
passed = failed = skipped = 0
for path in sorted(folder.glob("*.xml")):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        print(f"{path.name}: unreadable results ({error})")
        failed += 1
        continue
    for case in root.iter("testcase"):
        fault = case.find("failure")
        if fault is None:
            fault = case.find("error")
        if fault is not None:
            failed += 1
            print(f"FAILED {path.stem}: {case.get('classname', '')} {case.get('name', '')}")
            why = " ".join(f"{fault.get('message') or ''} {fault.text or ''}".split())
            if why:
                print(f"  why: {why[:400]}")
        elif case.find("skipped") is not None:
            skipped += 1
        else:
            passed += 1
line = f"{passed} passed, {failed} failed"
if skipped:
    line += f", {skipped} skipped"
print(line)
sys.exit(1 if failed or passed == 0 else 0)
