// Driver of the Rust texts, the tail of the crate that holds them: each case's JSON arguments become the
// parameters' own types through FromJson (type inference picks the impl from the method's signature), the
// result is written by ToJson. The check appends the table of calls. Usage: driver <calls.json> <start>

#[derive(Clone, Debug)]
pub enum Json {
    Null,
    Bool(bool),
    Num(f64, String),
    Str(String),
    Arr(Vec<Json>),
    Obj(Vec<(String, Json)>),
}

struct Parser<'a> {
    s: &'a [u8],
    p: usize,
}

impl<'a> Parser<'a> {
    fn skip(&mut self) {
        while self.p < self.s.len() && (self.s[self.p] as char).is_ascii_whitespace() {
            self.p += 1;
        }
    }
    fn value(&mut self) -> Json {
        self.skip();
        match self.s[self.p] {
            b'{' => {
                self.p += 1;
                let mut items = Vec::new();
                self.skip();
                if self.s[self.p] == b'}' {
                    self.p += 1;
                    return Json::Obj(items);
                }
                loop {
                    self.skip();
                    let key = match self.value() {
                        Json::Str(k) => k,
                        _ => String::new(),
                    };
                    self.skip();
                    self.p += 1;
                    let v = self.value();
                    items.push((key, v));
                    self.skip();
                    self.p += 1;
                    if self.s[self.p - 1] == b'}' {
                        return Json::Obj(items);
                    }
                }
            }
            b'[' => {
                self.p += 1;
                let mut items = Vec::new();
                self.skip();
                if self.s[self.p] == b']' {
                    self.p += 1;
                    return Json::Arr(items);
                }
                loop {
                    items.push(self.value());
                    self.skip();
                    self.p += 1;
                    if self.s[self.p - 1] == b']' {
                        return Json::Arr(items);
                    }
                }
            }
            b'"' => {
                self.p += 1;
                let mut out = String::new();
                loop {
                    let c = self.s[self.p];
                    self.p += 1;
                    match c {
                        b'"' => break,
                        b'\\' => {
                            let e = self.s[self.p];
                            self.p += 1;
                            match e {
                                b'n' => out.push('\n'),
                                b't' => out.push('\t'),
                                b'r' => out.push('\r'),
                                b'b' => out.push('\u{8}'),
                                b'f' => out.push('\u{c}'),
                                b'u' => {
                                    let hex = std::str::from_utf8(&self.s[self.p..self.p + 4]).unwrap();
                                    out.push(char::from_u32(u32::from_str_radix(hex, 16).unwrap()).unwrap_or('?'));
                                    self.p += 4;
                                }
                                other => out.push(other as char),
                            }
                        }
                        _ => {
                            // Plain bytes of a UTF-8 text.
                            let start = self.p - 1;
                            let mut end = self.p;
                            while end < self.s.len() && self.s[end] != b'"' && self.s[end] != b'\\' {
                                end += 1;
                            }
                            out.push_str(std::str::from_utf8(&self.s[start..end]).unwrap());
                            self.p = end;
                        }
                    }
                }
                Json::Str(out)
            }
            b't' => {
                self.p += 4;
                Json::Bool(true)
            }
            b'f' => {
                self.p += 5;
                Json::Bool(false)
            }
            b'n' => {
                self.p += 4;
                Json::Null
            }
            _ => {
                let start = self.p;
                while self.p < self.s.len() && b"+-0123456789.eE".contains(&self.s[self.p]) {
                    self.p += 1;
                }
                let text = std::str::from_utf8(&self.s[start..self.p]).unwrap().to_string();
                Json::Num(text.parse().unwrap(), text)
            }
        }
    }
}

impl Json {
    fn get(&self, key: &str) -> &Json {
        match self {
            Json::Obj(items) => &items.iter().find(|(k, _)| k == key).expect("key").1,
            _ => panic!("not an object"),
        }
    }
    fn items(&self) -> &Vec<Json> {
        match self {
            Json::Arr(items) => items,
            _ => panic!("not an array"),
        }
    }
}

pub trait FromJson: Sized {
    fn from_json(v: &Json) -> Result<Self, String>;
}

fn number(v: &Json) -> Result<f64, String> {
    match v {
        Json::Num(n, _) => Ok(*n),
        _ => Err(format!("expected a number, got {:?}", v)),
    }
}

fn integer(v: &Json) -> Result<i64, String> {
    match v {
        Json::Num(_, t) => t.parse::<i64>().map_err(|e| e.to_string()),
        _ => Err(format!("expected an integer, got {:?}", v)),
    }
}

macro_rules! from_int {
    ($($t:ty),*) => {$(
        impl FromJson for $t {
            fn from_json(v: &Json) -> Result<Self, String> {
                <$t>::try_from(integer(v)?).map_err(|e| e.to_string())
            }
        }
    )*};
}
from_int!(i32, i64, u32, u64, usize, isize, i16, u16);

impl FromJson for u8 {
    fn from_json(v: &Json) -> Result<Self, String> {
        match v {
            Json::Str(s) if s.len() == 1 => Ok(s.as_bytes()[0]),
            _ => u8::try_from(integer(v)?).map_err(|e| e.to_string()),
        }
    }
}

impl FromJson for f64 {
    fn from_json(v: &Json) -> Result<Self, String> {
        number(v)
    }
}

impl FromJson for f32 {
    fn from_json(v: &Json) -> Result<Self, String> {
        Ok(number(v)? as f32)
    }
}

impl FromJson for bool {
    fn from_json(v: &Json) -> Result<Self, String> {
        match v {
            Json::Bool(b) => Ok(*b),
            _ => Err(format!("expected a boolean, got {:?}", v)),
        }
    }
}

impl FromJson for String {
    fn from_json(v: &Json) -> Result<Self, String> {
        match v {
            Json::Str(s) => Ok(s.clone()),
            _ => Err(format!("expected a string, got {:?}", v)),
        }
    }
}

impl FromJson for char {
    fn from_json(v: &Json) -> Result<Self, String> {
        match v {
            Json::Str(s) if s.chars().count() == 1 => Ok(s.chars().next().unwrap()),
            _ => Err(format!("expected a one-character string, got {:?}", v)),
        }
    }
}

impl<T: FromJson> FromJson for Vec<T> {
    fn from_json(v: &Json) -> Result<Self, String> {
        match v {
            Json::Arr(items) => items.iter().map(T::from_json).collect(),
            // A word given to a Vec<char> or Vec<u8> parameter.
            Json::Str(s) => s.chars().map(|c| T::from_json(&Json::Str(c.to_string()))).collect(),
            _ => Err(format!("expected an array, got {:?}", v)),
        }
    }
}

impl FromJson for Option<Rc<RefCell<TreeNode>>> {
    fn from_json(v: &Json) -> Result<Self, String> {
        let values = v.items();
        if values.is_empty() || matches!(values[0], Json::Null) {
            return Ok(None);
        }
        let node = |v: &Json| -> Result<Rc<RefCell<TreeNode>>, String> { Ok(Rc::new(RefCell::new(TreeNode::new(i32::from_json(v)?)))) };
        let root = node(&values[0])?;
        let mut queue = std::collections::VecDeque::from([root.clone()]);
        let mut i = 1;
        while let Some(parent) = queue.pop_front() {
            if i >= values.len() {
                break;
            }
            for left in [true, false] {
                if i >= values.len() {
                    break;
                }
                if !matches!(values[i], Json::Null) {
                    let child = node(&values[i])?;
                    if left {
                        parent.borrow_mut().left = Some(child.clone());
                    } else {
                        parent.borrow_mut().right = Some(child.clone());
                    }
                    queue.push_back(child);
                }
                i += 1;
            }
        }
        Ok(Some(root))
    }
}

impl FromJson for Option<Box<ListNode>> {
    fn from_json(v: &Json) -> Result<Self, String> {
        let mut head = None;
        for item in v.items().iter().rev() {
            let mut node = ListNode::new(i32::from_json(item)?);
            node.next = head;
            head = Some(Box::new(node));
        }
        Ok(head)
    }
}

pub trait ToJson {
    fn to_json(&self) -> String;
}

macro_rules! to_int {
    ($($t:ty),*) => {$(
        impl ToJson for $t {
            fn to_json(&self) -> String {
                self.to_string()
            }
        }
    )*};
}
to_int!(i32, i64, u32, u64, usize, isize, i16, u16, bool);

impl ToJson for u8 {
    fn to_json(&self) -> String {
        (*self as char).to_string().to_json()
    }
}

impl ToJson for f64 {
    fn to_json(&self) -> String {
        if self.is_finite() { format!("{:?}", self) } else { format!("\"{}\"", self) }
    }
}

impl ToJson for f32 {
    fn to_json(&self) -> String {
        (*self as f64).to_json()
    }
}

impl ToJson for str {
    fn to_json(&self) -> String {
        let mut out = String::from("\"");
        for c in self.chars() {
            match c {
                '"' => out.push_str("\\\""),
                '\\' => out.push_str("\\\\"),
                '\n' => out.push_str("\\n"),
                '\t' => out.push_str("\\t"),
                '\r' => out.push_str("\\r"),
                c if (c as u32) < 0x20 => out.push_str(&format!("\\u{:04x}", c as u32)),
                c => out.push(c),
            }
        }
        out.push('"');
        out
    }
}

impl ToJson for String {
    fn to_json(&self) -> String {
        self.as_str().to_json()
    }
}

impl ToJson for &str {
    fn to_json(&self) -> String {
        (*self).to_json()
    }
}

impl ToJson for char {
    fn to_json(&self) -> String {
        self.to_string().to_json()
    }
}

impl<T: ToJson> ToJson for Vec<T> {
    fn to_json(&self) -> String {
        format!("[{}]", self.iter().map(|x| x.to_json()).collect::<Vec<_>>().join(","))
    }
}

impl<T: ToJson, const N: usize> ToJson for [T; N] {
    fn to_json(&self) -> String {
        format!("[{}]", self.iter().map(|x| x.to_json()).collect::<Vec<_>>().join(","))
    }
}

impl ToJson for Option<Rc<RefCell<TreeNode>>> {
    fn to_json(&self) -> String {
        let mut out: Vec<String> = Vec::new();
        let mut queue = std::collections::VecDeque::new();
        if let Some(root) = self {
            queue.push_back(Some(root.clone()));
        }
        while let Some(item) = queue.pop_front() {
            match item {
                None => out.push("null".into()),
                Some(node) => {
                    let node = node.borrow();
                    out.push(node.val.to_string());
                    queue.push_back(node.left.clone());
                    queue.push_back(node.right.clone());
                }
            }
        }
        while out.last().map(|s| s == "null").unwrap_or(false) {
            out.pop();
        }
        format!("[{}]", out.join(","))
    }
}

impl ToJson for Option<Box<ListNode>> {
    fn to_json(&self) -> String {
        let mut out = Vec::new();
        let mut node = self.as_ref();
        while let Some(n) = node {
            out.push(n.val.to_string());
            node = n.next.as_ref();
            if out.len() > 100000 {
                return "\"the returned list does not end\"".into();
            }
        }
        format!("[{}]", out.join(","))
    }
}

fn main() {
    let args: Vec<String> = std::env::args().collect();
    let text = std::fs::read_to_string(&args[1]).expect("calls file");
    let calls = Parser { s: text.as_bytes(), p: 0 }.value();
    let start: usize = args[2].parse().unwrap();
    // A panic's message is reported as the case's error, not printed.
    std::panic::set_hook(Box::new(|_| {}));
    let calls = calls.items().clone();
    for i in start..calls.len() {
        let call = calls[i].clone();
        let outcome = std::thread::Builder::new()
            .stack_size(256 << 20)
            .spawn(move || {
                let unit = match call.get("unit") {
                    Json::Str(s) => s.clone(),
                    _ => String::new(),
                };
                dispatch(&unit, call.get("args").items())
            })
            .unwrap()
            .join();
        let line = match outcome {
            Ok(Ok(json)) => format!("{{\"i\":{},\"ok\":{}}}", i, json),
            Ok(Err(message)) => format!("{{\"i\":{},\"err\":{}}}", i, message.to_json()),
            Err(panic) => {
                let message = panic
                    .downcast_ref::<String>()
                    .cloned()
                    .or_else(|| panic.downcast_ref::<&str>().map(|s| s.to_string()))
                    .unwrap_or_else(|| "panic".into());
                format!("{{\"i\":{},\"err\":{}}}", i, format!("panicked: {}", message).to_json())
            }
        };
        // A text's own print! may have left a line open: the marker starts a line of its own.
        println!("\n@@check {}", line);
    }
}
