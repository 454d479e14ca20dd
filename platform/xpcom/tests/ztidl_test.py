#!/usr/bin/env python3
"""The interface compiler: what it writes for a good file, and the faults it refuses."""

import io
import unittest

import ztidl

GOOD = """
// comment
native class Engine;
[uuid(6F3B2A90-41c7-4d2e-9b8a-5c1e0d7f3a24)]
interface ztIOne : nsISupports {
  void First(in string a, out wstring b);
  readonly attribute unsigned long Size;
  attribute boolean Flag;
  void Items(in unsigned long n, [array, size_is(n)] in long items);
  void Native(in Engine e);
  [noscript] void Hidden();
  void Me(out ztIOne self);
};
"""


def compile_text(text, known=None):
    parser, interfaces = ztidl.compile_idl(text, known or {})
    header, table = io.StringIO(), io.StringIO()
    ztidl.write_header("one", parser, interfaces, {}, header)
    ztidl.write_table("one", "p", parser, interfaces, table)
    return interfaces, header.getvalue(), table.getvalue()


class IdlTest(unittest.TestCase):
    def test_slots_follow_the_file_with_attributes_in_place(self):
        interfaces, header, _ = compile_text(GOOD)
        names = [m.name for m in interfaces[0].methods]
        self.assertEqual(names, ["First", "GetSize", "GetFlag", "SetFlag", "Items", "Native",
                                 "Hidden", "Me"])
        self.assertIn("NS_IMETHOD First(const char* a, PRUnichar** b) = 0;", header)
        self.assertIn("NS_IMETHOD Items(PRUint32 n, const PRInt32* items) = 0;", header)
        self.assertIn("NS_IMETHOD Me(ztIOne** self) = 0;", header)
        self.assertIn("{0x6f3b2a90, 0x41c7, 0x4d2e, {0x9b, 0x8a, 0x5c, 0x1e, 0x0d, 0x7f, 0x3a, "
                      "0x24}}", header)
        self.assertIn("class Engine;", header)

    def test_only_scriptable_methods_get_invokers(self):
        _, _, table = compile_text(GOOD)
        self.assertIn("Invoke_ztIOne_First", table)
        self.assertIn("Invoke_ztIOne_Items", table)
        self.assertNotIn("Invoke_ztIOne_Native", table)
        self.assertNotIn("Invoke_ztIOne_Hidden", table)
        self.assertIn('{"items", ztParamKind::Int32, false, true, 0, nullptr}', table)

    def test_interfaces_declared_ahead_refer_to_each_other(self):
        text = """
interface ztITwo;
[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)]
interface ztIOne : nsISupports { void Two(out ztITwo two); };
[uuid(7f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)]
interface ztITwo : nsISupports { void One(in ztIOne one); };
"""
        interfaces, header, table = compile_text(text)
        self.assertEqual([i.name for i in interfaces], ["ztIOne", "ztITwo"])
        self.assertLess(header.index("class ztITwo;"), header.index("class NS_INTERFACE_VISIBLE"))
        self.assertIn("&ztITwo::kIID", table)

    def test_faults_are_refused_with_their_line(self):
        bad = [
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)]\ninterface A : nsIMissing {};",
             "line 2: unknown base interface"),
            ("[uuid(abc)] interface A : nsISupports {};",
             "bad uuid"),
            (GOOD + GOOD, "defined twice"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {\n"
             "void F(in float x); };", "line 2: unknown type float"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {"
             "void F([array] in long x); };", "array and size_is go together"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {"
             "void F([array, size_is(n)] in long x, in long n); };", "must name a parameter"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {"
             "void F(out nsQIResult r); };", "nsQIResult and iid_is go together"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {"
             "void F(in long x, in long x); };", "repeated"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {"
             "void F(); void F(); };", "declares F twice"),
            ("[uuid(6f3b2a90-41c7-4d2e-9b8a-5c1e0d7f3a24)] interface A : nsISupports {",
             "unexpected end of file"),
            ("interface A : nsISupports {};", "expected import, native or an interface"),
            ("native union U;", "native takes class or struct"),
            ("interface A;", "declared but not defined here"),
            ("interface A; interface A;", "declared twice"),
            ("@", "unexpected character"),
        ]
        for text, message in bad:
            with self.assertRaises(ztidl.IdlError, msg=text) as caught:
                compile_text(text)
            self.assertIn(message, str(caught.exception), text)


if __name__ == "__main__":
    unittest.main()
