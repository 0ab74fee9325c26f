// Runs once in every fresh interpreter: node classes, value encodings, output capture, error texts, the state
// every run starts from, and the three entry points the worker calls with JSON text.
import { ERROR_CUT_NOTE, MAX_RESULT_CHARS, SHOWN_CHARS } from "./limits.ts";

export const PYTHON_PRELUDE = String.raw`
import bisect, collections, functools, heapq, io, itertools, json, math, re, string, sys, time
import _json, builtins as _builtins, operator as _operator
# Solutions written for practice judges often call heapify, sqrt or cmp_to_key without importing them.
from bisect import *
from collections import *
from copy import *
from functools import *
from heapq import *
from itertools import *
from math import *
from random import *
from typing import *

# A star import must not hide a built-in: math's pow takes no modulus, and pow(a, b, m) is what solutions use.
for _name in [_name for _name in globals() if not _name.startswith("_") and _name in vars(_builtins)]:
    del globals()[_name]
del _name

# The prelude's own functions look built-in names up in this copy, so a run that replaces one in the builtins
# module (builtins.enumerate = None) cannot break how its own results are read and written.
__builtins__ = dict(vars(_builtins))


class TreeNode:
    def __init__(self, val=0, left=None, right=None):
        self.val = val
        self.left = left
        self.right = right


class ListNode:
    def __init__(self, val=0, next=None):
        self.val = val
        self.next = next


_MAX_OUT = 64000
_MAX_RESULT = ${MAX_RESULT_CHARS}
_SHOWN = ${SHOWN_CHARS}
_ERROR_CUT = ${JSON.stringify(ERROR_CUT_NOTE)}
_USER_FILE = "<solution>"
_zub = {}
# The JSON reader and writer of the runtime's C module, made once: nothing a run replaces in the json module or
# in builtins reaches them.
_encode = _json.make_encoder(None, None, _json.encode_basestring_ascii, None, ":", ",", False, False, True)
_scan = _json.make_scanner(json.JSONDecoder())


def _dumps(value):
    return "".join(_encode(value, 0))


def _loads(text):
    return _scan(text, 0)[0]


_NO_INPUT = ("there is no keyboard input here. Your function gets each test case's values as its arguments, "
             "so use its parameters instead of input() or sys.stdin.")


class _NoInput(io.TextIOBase):
    # What input() and sys.stdin read from: nothing, with a sentence that says where the values come from.
    def readable(self):
        return True

    def readline(self, size=-1):
        raise EOFError(_NO_INPUT)

    def read(self, size=-1):
        raise EOFError(_NO_INPUT)


sys.stdin = _NoInput()


class _Capture:
    def __init__(self):
        self.parts = []
        self.size = 0

    def write(self, text):
        if self.size < _MAX_OUT:
            self.parts.append(text)
            self.size += len(text)
        return len(text)

    def flush(self):
        pass

    def text(self):
        out = "".join(self.parts)
        if self.size >= _MAX_OUT:
            out = out[:_MAX_OUT] + "\n... output cut here, it was too long ...\n"
        return out


def _to_tree(values):
    if not isinstance(values, list):
        raise ValueError("a tree argument must be a list of values, but the test case has something else.")
    if not values or values[0] is None:
        return None
    root = TreeNode(values[0])
    queue = collections.deque([root])
    at = 1
    while queue and at < len(values):
        node = queue.popleft()
        for side in ("left", "right"):
            if at >= len(values):
                break
            value = values[at]
            at += 1
            if value is not None:
                child = TreeNode(value)
                setattr(node, side, child)
                queue.append(child)
    return root


def _tree_has_cycle(root):
    # Depth-first with the current path, so a node shared by two parents is not mistaken for a cycle.
    def children(node):
        return iter((getattr(node, "left", None), getattr(node, "right", None)))

    on_path, finished = {id(root)}, set()
    stack = [(root, children(root))]
    while stack:
        node, rest = stack[-1]
        for child in rest:
            if child is None or id(child) in finished:
                continue
            if id(child) in on_path:
                return True
            on_path.add(id(child))
            stack.append((child, children(child)))
            break
        else:
            stack.pop()
            on_path.discard(id(node))
            finished.add(id(node))
    return False


def _from_tree(root):
    if root is None:
        return []
    if _tree_has_cycle(root):
        raise ValueError("the returned tree has a cycle, so it cannot be shown in level order.")
    out = []
    queue = collections.deque([root])
    while queue:
        node = queue.popleft()
        if node is None:
            out.append(None)
            continue
        out.append(node.val)
        queue.append(node.left)
        queue.append(node.right)
    while out and out[-1] is None:
        out.pop()
    return out


def _to_list(values):
    if not isinstance(values, list):
        raise ValueError("a linked-list argument must be a list of values, but the test case has something else.")
    head = None
    for value in reversed(values):
        head = ListNode(value, head)
    return head


def _from_list(head):
    out = []
    seen = set()
    node = head
    while node is not None:
        if id(node) in seen:
            raise ValueError("the returned linked list has a cycle, so it cannot be shown as a list.")
        seen.add(id(node))
        out.append(node.val)
        node = node.next
    return out


def _to_py(value, kind):
    if kind == "tree":
        return _to_tree(value)
    if kind == "list":
        return _to_list(value)
    return value


def _from_py(value, kind):
    if kind == "tree":
        return _from_tree(value)
    if kind == "list":
        return _from_list(value)
    return value


def _jsonable(value):
    if value is None or isinstance(value, (bool, int, str)):
        return value
    if isinstance(value, float):
        return value if math.isfinite(value) else None
    if isinstance(value, (list, tuple, collections.deque)):
        return [_jsonable(item) for item in value]
    if isinstance(value, (set, frozenset)):
        try:
            items = sorted(value)
        except Exception:
            items = list(value)
        return [_jsonable(item) for item in items]
    if isinstance(value, dict):
        return {str(key): _jsonable(item) for key, item in value.items()}
    return str(value)


def _longer_than(value, limit):
    # Whether the value's JSON text is surely longer than the limit, counting a lower bound of its length and
    # stopping once past it, so that a huge result is recognised without being converted.
    size = 0
    stack = [value]
    while stack:
        item = stack.pop()
        if isinstance(item, (list, tuple, collections.deque, set, frozenset)):
            size += len(item) + 1
            if size <= limit:
                stack.extend(item)
        elif isinstance(item, dict):
            size += 2 * len(item) + 1
            if size <= limit:
                stack.extend(item.values())
                stack.extend(str(key) for key in item)
        elif isinstance(item, str):
            size += len(item) + 2
        elif item is None or isinstance(item, bool):
            size += 4
        elif isinstance(item, int):
            size += (item.bit_length() - 1) * 3 // 10 + 1 if item else 1
        elif isinstance(item, float):
            size += 1
        else:
            size += len(str(item)) + 2
        if size > limit:
            return True
    return False


def _shrunk(value):
    # The value with every container cut to its first _SHOWN items and every text to one character more: its JSON
    # text still begins as the whole value's does, for longer than the part that is shown.
    if isinstance(value, str):
        return value[:_SHOWN + 1]
    if isinstance(value, (list, tuple, collections.deque, set, frozenset)):
        return [_shrunk(item) for item in itertools.islice(value, _SHOWN)]
    if isinstance(value, dict):
        return {key: _shrunk(item) for key, item in itertools.islice(value.items(), _SHOWN)}
    return value


def _returned(value):
    # The outcome member of an encoded result: the JSON-safe value, or the beginning of its text when that is
    # too long to send back (a set is then shown in its own order rather than sorted).
    if _longer_than(value, _MAX_RESULT):
        return {"actualCut": _dumps(_jsonable(_shrunk(value)))[:_SHOWN]}
    actual = _jsonable(value)
    text = _dumps(actual)
    if len(text) > _MAX_RESULT:
        return {"actualCut": text[:_SHOWN]}
    return {"actual": actual}


def _clip(text):
    return text[:_SHOWN] + _ERROR_CUT if len(text) > _SHOWN else text


def _user_line(tb):
    line = None
    while tb is not None:
        if tb.tb_frame.f_code.co_filename == _USER_FILE:
            line = tb.tb_lineno
        tb = tb.tb_next
    return line


def _describe(error):
    name = type(error).__name__
    if isinstance(error, SyntaxError) and error.filename == _USER_FILE:
        message, line = error.msg, error.lineno
    else:
        message, line = str(error), _user_line(error.__traceback__)
    name, message = _clip(name), _clip(message)
    text = name + ": " + message if message else name
    if line is not None:
        text += " (line " + str(line) + ")"
    return text


def _zub_prepare(code, name):
    namespace = {key: value for key, value in globals().items() if key != "__name__"}
    namespace["__name__"] = "solution"
    # The user's code sees the real builtins module, not the prelude's own copy.
    namespace["__builtins__"] = _builtins
    saved = sys.stdout
    sys.stdout = _Capture()
    entry = None
    try:
        exec(compile(code, _USER_FILE, "exec", dont_inherit=True), namespace)
        solution = namespace.get("Solution")
        if isinstance(solution, type):
            entry = getattr(solution(), name, None)
        if entry is None:
            entry = namespace.get(name)
    except BaseException as error:
        sys.stdout = saved
        return _describe(error)
    sys.stdout = saved
    if not callable(entry):
        return ("Your code needs a class Solution with a method named " + name + ". Define it like this: "
                "class Solution: def " + name + "(self, ...): ...")
    _zub["fn"] = entry
    return ""


def _zub_case(args_json, kinds_json, return_kind):
    capture = _Capture()
    saved = sys.stdout
    sys.stdout = capture
    try:
        kinds = _loads(kinds_json)
        args = _loads(args_json)
        values = [_to_py(args[at], kind) for at, kind in enumerate(kinds)]
        outcome = _returned(_from_py(_zub["fn"](*values), return_kind))
    except BaseException as error:
        outcome = {"error": _describe(error)}
    finally:
        sys.stdout = saved
    outcome["stdout"] = capture.text()
    return _dumps(outcome)


# What every run starts from, filled in by the prelude's last line.
_PRISTINE = []


def _shared_state():
    # Each loaded module's attributes, the entries of sys.modules, the attributes of the classes written in Python
    # that the modules hold, the prelude's own names and the interpreter's limits, as they are now.
    dicts, classes = [], {}
    for module in list(sys.modules.values()):
        try:
            attributes = vars(module)
        except Exception:
            continue
        if type(attributes) is not dict:
            continue
        dicts.append((attributes, tuple(attributes), tuple(attributes.values())))
        for value in attributes.values():
            # A class whose attributes can be set, not a built-in type.
            if isinstance(value, type) and not value.__flags__ & 256:
                classes[id(value)] = value
    dicts.append((sys.modules, tuple(sys.modules), tuple(sys.modules.values())))
    kept = [(cls, frozenset(vars(cls)), tuple(vars(cls)), tuple(vars(cls).values())) for cls in classes.values()]
    limits = (sys.getrecursionlimit(), sys.get_int_max_str_digits())
    return dicts, kept, frozenset(sys.modules), frozenset(globals()), limits


def _zub_reset(_pristine=_PRISTINE, _main=globals(), _sys=sys, _map=map, _all=all, _is=_operator.is_,
               _repeat=itertools.repeat, _zip=zip, _len=len, _tuple=tuple, _vars=vars, _setattr=setattr,
               _delattr=delattr, _missing=object()):
    # Puts back whatever the last run changed in what runs share (json.loads = None, builtins.enumerate = None),
    # so that every run starts as the first one did. Only what it binds here is used: nothing a run replaced.
    dicts, classes, modules, main_names, limits = _pristine
    for attributes, keys, values in dicts:
        if not _all(_map(_is, _map(attributes.get, keys, _repeat(_missing)), values)):
            attributes.update(_zip(keys, values))
    for cls, names, keys, values in classes:
        now = _vars(cls)
        if _len(now) != _len(keys) or not _all(_map(_is, _map(now.get, keys, _repeat(_missing)), values)):
            for key in _tuple(now):
                if key not in names:
                    _delattr(cls, key)
            for key, value in _zip(keys, values):
                if now.get(key, _missing) is not value:
                    _setattr(cls, key, value)
    for name in _tuple(_main):
        if name not in main_names:
            del _main[name]
    # A module that a run imported is imported afresh by the next run that needs it.
    for name in _tuple(_sys.modules):
        if name not in modules:
            del _sys.modules[name]
    _sys.setrecursionlimit(limits[0])
    _sys.set_int_max_str_digits(limits[1])
    _sys.settrace(None)
    _sys.setprofile(None)
    return ""


_PRISTINE.extend(_shared_state())
`;
