"""What a notebook's completion and help() show: every public call has a
docstring, and the type stubs name exactly the module's calls."""

import ast
import pathlib

import junction

STUBS = pathlib.Path(junction.__file__).with_name("__init__.pyi")


def public(names):
    return {name for name in names if not name.startswith("_")}


def stub_names():
    tree = ast.parse(STUBS.read_text())
    functions = {node.name for node in tree.body if isinstance(node, ast.FunctionDef)}
    functions |= {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    classes = {node.name: {item.name for item in node.body if isinstance(item, (ast.FunctionDef, ast.AnnAssign))
                           and hasattr(item, "name")} | {item.target.id for item in node.body
                                                          if isinstance(item, ast.AnnAssign)}
               for node in tree.body if isinstance(node, ast.ClassDef)}
    return functions, classes


def test_every_public_call_has_a_docstring():
    for name in junction.__all__:
        assert getattr(junction, name).__doc__, name
    for name in public(dir(junction.Run)):
        assert getattr(junction.Run, name).__doc__, f"Run.{name}"
    assert "min_speed" in junction.Run.__init__.__doc__


def test_the_stubs_name_the_modules_calls():
    functions, classes = stub_names()
    assert functions | public(classes) == set(junction.__all__)
    assert public(classes["Run"]) == public(dir(junction.Run))
    assert public(classes["SettingError"]) == {"message", "tick"}
