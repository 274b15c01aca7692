"""Writes a JUnit XML file of one test case, for the test command's gates.

    junit-case.py OUT CLASS SUITE CASE                 a passing case
    junit-case.py OUT CLASS SUITE CASE --failure TEXT  a failing case; its details are read from stdin
"""
import sys
from xml.sax.saxutils import escape, quoteattr

out, classname, suite, case = sys.argv[1:5]
failure = sys.argv[6] if len(sys.argv) > 6 and sys.argv[5] == "--failure" else None
with open(out, "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
    f.write(f'<testsuites><testsuite name={quoteattr(suite)} tests="1" failures="{1 if failure else 0}">')
    if failure is None:
        f.write(f'<testcase classname={quoteattr(classname)} name={quoteattr(case)}/>')
    else:
        f.write(f'<testcase classname={quoteattr(classname)} name={quoteattr(case)}><failure message={quoteattr(failure)}>')
        f.write(escape(sys.stdin.buffer.read().decode("utf-8", "replace")))
        f.write("</failure></testcase>")
    f.write("</testsuite></testsuites>\n")
