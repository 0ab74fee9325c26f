// Driver of the Go texts: calls each text's function by reflection, turning every JSON argument into the
// parameter's own type ([]int, [][]byte, *TreeNode ...), and prints the result as JSON. The check fills in
// the imports and the table of entries. Usage: driver <calls.json> <start>
package main

import (
	"encoding/json"
	"fmt"
	"math"
	"os"
	"reflect"
	"strconv"
	"strings"
	//IMPORTS
)

var entries = map[string]interface{}{
	//ENTRIES
}

type call struct {
	Unit   string            `json:"unit"`
	Params []string          `json:"params"`
	Ret    string            `json:"ret"`
	Args   []json.RawMessage `json:"args"`
}

func kind(annotation string) string {
	switch {
	case strings.Contains(annotation, "TreeNode"):
		return "tree"
	case strings.Contains(annotation, "ListNode"):
		return "list"
	}
	return "plain"
}

func main() {
	data, err := os.ReadFile(os.Args[1])
	if err != nil {
		panic(err)
	}
	var calls []call
	if err := json.Unmarshal(data, &calls); err != nil {
		panic(err)
	}
	start, _ := strconv.Atoi(os.Args[2])
	out := os.Stdout
	// A text's own printing goes to stderr, away from the results.
	os.Stdout = os.Stderr
	for i := start; i < len(calls); i++ {
		result, err := run(calls[i])
		var line string
		if err != nil {
			msg, _ := json.Marshal(err.Error())
			line = fmt.Sprintf(`{"i":%d,"err":%s}`, i, msg)
		} else {
			line = fmt.Sprintf(`{"i":%d,"ok":%s}`, i, result)
		}
		fmt.Fprintln(out, "@@check "+line)
	}
}

func run(c call) (result string, err error) {
	fn := reflect.ValueOf(entries[c.Unit])
	if !fn.IsValid() {
		return "", fmt.Errorf("no entry for %s", c.Unit)
	}
	t := fn.Type()
	if t.NumIn() != len(c.Args) {
		return "", fmt.Errorf("the function takes %d parameter(s), the case has %d", t.NumIn(), len(c.Args))
	}
	args := make([]reflect.Value, len(c.Args))
	for k, raw := range c.Args {
		var v interface{}
		dec := json.NewDecoder(strings.NewReader(string(raw)))
		dec.UseNumber()
		if err := dec.Decode(&v); err != nil {
			return "", err
		}
		if args[k], err = convert(v, t.In(k), kind(c.Params[k])); err != nil {
			return "", err
		}
	}
	defer func() {
		if r := recover(); r != nil {
			err = fmt.Errorf("panic: %v", r)
		}
	}()
	outs := fn.Call(args)
	if len(outs) != 1 {
		return "", fmt.Errorf("the function returns %d values, not one", len(outs))
	}
	var sb strings.Builder
	if err := write(outs[0], kind(c.Ret), &sb); err != nil {
		return "", err
	}
	return sb.String(), nil
}

// ---- JSON values to the parameter's type ----

func convert(v interface{}, t reflect.Type, k string) (reflect.Value, error) {
	switch k {
	case "tree":
		return buildTree(v.([]interface{}), t)
	case "list":
		return buildList(v.([]interface{}), t)
	}
	return plain(v, t)
}

func plain(v interface{}, t reflect.Type) (reflect.Value, error) {
	out := reflect.New(t).Elem()
	switch t.Kind() {
	case reflect.Int, reflect.Int64, reflect.Int16, reflect.Int8:
		n, err := v.(json.Number).Int64()
		if err != nil {
			return out, err
		}
		out.SetInt(n)
	case reflect.Int32:
		// A rune from a one-character string, or a number.
		if s, ok := v.(string); ok {
			out.SetInt(int64([]rune(s)[0]))
		} else {
			n, err := v.(json.Number).Int64()
			if err != nil {
				return out, err
			}
			out.SetInt(n)
		}
	case reflect.Uint8:
		if s, ok := v.(string); ok {
			out.SetUint(uint64(s[0]))
		} else {
			n, _ := v.(json.Number).Int64()
			out.SetUint(uint64(n))
		}
	case reflect.Uint, reflect.Uint64, reflect.Uint32, reflect.Uint16:
		n, err := v.(json.Number).Int64()
		if err != nil {
			return out, err
		}
		out.SetUint(uint64(n))
	case reflect.Float64, reflect.Float32:
		f, err := v.(json.Number).Float64()
		if err != nil {
			return out, err
		}
		out.SetFloat(f)
	case reflect.Bool:
		out.SetBool(v.(bool))
	case reflect.String:
		out.SetString(v.(string))
	case reflect.Slice:
		if s, ok := v.(string); ok && t.Elem().Kind() == reflect.Uint8 {
			out.SetBytes([]byte(s))
			break
		}
		if s, ok := v.(string); ok && t.Elem().Kind() == reflect.Int32 {
			out.Set(reflect.ValueOf([]rune(s)).Convert(t))
			break
		}
		items := v.([]interface{})
		out.Set(reflect.MakeSlice(t, len(items), len(items)))
		for i, item := range items {
			e, err := plain(item, t.Elem())
			if err != nil {
				return out, err
			}
			out.Index(i).Set(e)
		}
	case reflect.Interface:
		out.Set(reflect.ValueOf(v))
	default:
		return out, fmt.Errorf("the driver cannot pass a value as %s", t)
	}
	return out, nil
}

func newNode(t reflect.Type, v interface{}) reflect.Value {
	n, _ := v.(json.Number).Int64()
	node := reflect.New(t.Elem())
	node.Elem().FieldByName("Val").SetInt(n)
	return node
}

func buildTree(values []interface{}, t reflect.Type) (reflect.Value, error) {
	if len(values) == 0 || values[0] == nil {
		return reflect.Zero(t), nil
	}
	root := newNode(t, values[0])
	queue := []reflect.Value{root}
	i := 1
	for len(queue) > 0 && i < len(values) {
		node := queue[0]
		queue = queue[1:]
		for _, side := range []string{"Left", "Right"} {
			if i >= len(values) {
				break
			}
			v := values[i]
			i++
			if v != nil {
				child := newNode(t, v)
				node.Elem().FieldByName(side).Set(child)
				queue = append(queue, child)
			}
		}
	}
	return root, nil
}

func buildList(values []interface{}, t reflect.Type) (reflect.Value, error) {
	head := reflect.Zero(t)
	for i := len(values) - 1; i >= 0; i-- {
		node := newNode(t, values[i])
		node.Elem().FieldByName("Next").Set(head)
		head = node
	}
	return head, nil
}

// ---- results to JSON ----

func write(v reflect.Value, k string, sb *strings.Builder) error {
	switch k {
	case "tree":
		return writeTree(v, sb)
	case "list":
		sb.WriteString("[")
		for n, count := v, 0; !n.IsNil(); n = n.Elem().FieldByName("Next") {
			if count++; count > 100000 {
				return fmt.Errorf("the returned list does not end (a cycle?)")
			}
			if count > 1 {
				sb.WriteString(",")
			}
			sb.WriteString(strconv.FormatInt(n.Elem().FieldByName("Val").Int(), 10))
		}
		sb.WriteString("]")
		return nil
	}
	switch v.Kind() {
	case reflect.Int, reflect.Int64, reflect.Int32, reflect.Int16, reflect.Int8:
		sb.WriteString(strconv.FormatInt(v.Int(), 10))
	case reflect.Uint8:
		b, _ := json.Marshal(string([]byte{byte(v.Uint())}))
		sb.Write(b)
	case reflect.Uint, reflect.Uint64, reflect.Uint32, reflect.Uint16:
		sb.WriteString(strconv.FormatUint(v.Uint(), 10))
	case reflect.Float64, reflect.Float32:
		f := v.Float()
		if math.IsNaN(f) || math.IsInf(f, 0) {
			sb.WriteString(strconv.Quote(fmt.Sprint(f)))
		} else {
			sb.WriteString(strconv.FormatFloat(f, 'g', -1, 64))
		}
	case reflect.Bool:
		sb.WriteString(strconv.FormatBool(v.Bool()))
	case reflect.String:
		b, _ := json.Marshal(v.String())
		sb.Write(b)
	case reflect.Slice, reflect.Array:
		if v.Kind() == reflect.Slice && v.IsNil() {
			sb.WriteString("[]")
			return nil
		}
		sb.WriteString("[")
		for i := 0; i < v.Len(); i++ {
			if i > 0 {
				sb.WriteString(",")
			}
			if err := write(v.Index(i), "plain", sb); err != nil {
				return err
			}
		}
		sb.WriteString("]")
	case reflect.Interface:
		if v.IsNil() {
			sb.WriteString("null")
			return nil
		}
		return write(v.Elem(), "plain", sb)
	default:
		return fmt.Errorf("the driver cannot write a %s as JSON", v.Type())
	}
	return nil
}

func writeTree(root reflect.Value, sb *strings.Builder) error {
	var out []string
	var queue []reflect.Value
	if !root.IsNil() {
		queue = append(queue, root)
	}
	for len(queue) > 0 {
		node := queue[0]
		queue = queue[1:]
		if node.IsNil() {
			out = append(out, "null")
			continue
		}
		out = append(out, strconv.FormatInt(node.Elem().FieldByName("Val").Int(), 10))
		queue = append(queue, node.Elem().FieldByName("Left"), node.Elem().FieldByName("Right"))
	}
	for len(out) > 0 && out[len(out)-1] == "null" {
		out = out[:len(out)-1]
	}
	sb.WriteString("[" + strings.Join(out, ",") + "]")
	return nil
}
