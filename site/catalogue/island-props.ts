// The data a page hands to an island: one JSON object whose every member is a pair, [0, value] for a plain
// value (objects nest the same way) and [1, array] for an array. The island runtime writes this form itself;
// these functions state it, so the build checks can prove each page carries exactly its records.

export type PropValue = null | boolean | number | string | readonly PropValue[] | { readonly [key: string]: PropValue };
export type Encoded = [0, unknown] | [1, Encoded[]];

function encode(value: PropValue): Encoded {
  if (Array.isArray(value)) return [1, value.map(encode)];
  if (value !== null && typeof value === "object") return [0, encodeMembers(value as Record<string, PropValue>)];
  if (value === null || typeof value === "boolean" || typeof value === "string" || (typeof value === "number" && Number.isFinite(value))) {
    return [0, value];
  }
  throw new TypeError(`an island prop cannot carry ${String(value)}`);
}

function encodeMembers(record: Readonly<Record<string, PropValue>>): Record<string, Encoded> {
  return Object.fromEntries(Object.entries(record).map(([k, v]) => [k, encode(v)]));
}

/** The JSON text of a props record, as it stands in the `props` attribute before attribute escaping. */
export function encodeIslandProps(props: Readonly<Record<string, PropValue>>): string {
  return JSON.stringify(encodeMembers(props));
}

function decode(pair: unknown): PropValue {
  if (!Array.isArray(pair) || pair.length !== 2) throw new TypeError(`not a tagged pair: ${JSON.stringify(pair)}`);
  const [tag, value] = pair as [unknown, unknown];
  if (tag === 1) {
    if (!Array.isArray(value)) throw new TypeError("tag 1 carries an array");
    return value.map(decode);
  }
  if (tag !== 0) throw new TypeError(`unexpected tag ${JSON.stringify(tag)}`);
  if (value !== null && typeof value === "object") {
    if (Array.isArray(value)) throw new TypeError("an array is written with tag 1");
    return decodeMembers(value as Record<string, unknown>);
  }
  return value as PropValue;
}

function decodeMembers(record: Record<string, unknown>): Record<string, PropValue> {
  return Object.fromEntries(Object.entries(record).map(([k, v]) => [k, decode(v)]));
}

/** The props record of a `props` attribute's JSON text; throws on any tag but 0 and 1. */
export function decodeIslandProps(text: string): Record<string, PropValue> {
  const data: unknown = JSON.parse(text);
  if (data === null || typeof data !== "object" || Array.isArray(data)) throw new TypeError("props are one JSON object");
  return decodeMembers(data as Record<string, unknown>);
}

/** Attribute text of the props: the only character of the site's props that needs escaping is the double quote. */
export function escapePropsAttribute(json: string): string {
  return json.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
}

export function unescapePropsAttribute(text: string): string {
  return text.replace(/&quot;/g, '"').replace(/&amp;/g, "&");
}
