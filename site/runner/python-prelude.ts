// Runs once in every fresh interpreter: node classes, value encodings, output capture, error texts and the
// two entry points the worker calls with JSON text.
export const PYTHON_PRELUDE = String.raw`
import bisect, collections, functools, heapq, io, itertools, json, math, re, string, sys, time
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
_USER_FILE = "<solution>"
_zub = {}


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
    text = name + ": " + message if message else name
    if line is not None:
        text += " (line " + str(line) + ")"
    return text


def _zub_prepare(code, name):
    namespace = {key: value for key, value in globals().items() if key != "__name__"}
    namespace["__name__"] = "solution"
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
        kinds = json.loads(kinds_json)
        args = json.loads(args_json)
        values = [_to_py(args[at], kind) for at, kind in enumerate(kinds)]
        outcome = {"actual": _jsonable(_from_py(_zub["fn"](*values), return_kind))}
    except BaseException as error:
        outcome = {"error": _describe(error)}
    finally:
        sys.stdout = saved
    outcome["stdout"] = capture.text()
    return json.dumps(outcome)
`;
