// Drives an independent AMF implementation from the npm registry for the codec tests.
// usage: node amf-oracle.js MODULES_DIR REQUESTS.json > ANSWERS.json
// Each request is {op, ...}; each answer {ok: true, ...} or {ok: false, error}. Values travel as
// "tagged JSON": plain JSON, plus {"$undefined": true}, {"$date": ms}, {"$bytes": [..]},
// {"$mixed": {"dense": [..], "named": {..}}} for an array with named members, and, when encoding,
// {"$share": id, "value": v} with {"$use": id} for the same object written twice.
'use strict';
const path = require('path');
const fs = require('fs');

const modules = process.argv[2];
const { AMF3, Stream } = require(path.join(modules, 'node_modules', 'amf3-ts'));
const { AMF0 } = require(path.join(modules, 'node_modules', 'amf0-ts'));

const AVMPLUS = 0x11;
const STRICT_ARRAY = 0x0a;

function fromTagged(value, shared) {
  if (Array.isArray(value)) return value.map((element) => fromTagged(element, shared));
  if (value === null || typeof value !== 'object') return value;
  if ('$undefined' in value) return undefined;
  if ('$date' in value) return new Date(value.$date);
  if ('$bytes' in value) {
    const stream = new Stream();
    for (const byte of value.$bytes) stream.writeUnsignedByte(byte);
    return stream;
  }
  if ('$mixed' in value) {
    const array = value.$mixed.dense.map((element) => fromTagged(element, shared));
    for (const [name, member] of Object.entries(value.$mixed.named)) array[name] = fromTagged(member, shared);
    return array;
  }
  if ('$share' in value) {
    const made = fromTagged(value.value, shared);
    shared.set(value.$share, made);
    return made;
  }
  if ('$use' in value) return shared.get(value.$use);
  const object = {};
  for (const [name, member] of Object.entries(value)) object[name] = fromTagged(member, shared);
  return object;
}

function toTagged(value) {
  if (value === undefined) return { $undefined: true };
  if (value === null || typeof value !== 'object') return value;
  if (value instanceof Date) return { $date: value.getTime() };
  if (value instanceof Stream) return { $bytes: Array.from(value.data) };
  if (Array.isArray(value)) {
    const dense = Array.from(value, toTagged);
    const named = {};
    for (const key of Object.keys(value)) {
      if (!/^(0|[1-9][0-9]*)$/.test(key) || Number(key) >= value.length) named[key] = toTagged(value[key]);
    }
    return Object.keys(named).length === 0 ? dense : { $mixed: { dense, named } };
  }
  const object = {};
  for (const [name, member] of Object.entries(value)) object[name] = toTagged(member);
  return object;
}

function amf3Bytes(tagged) {
  return Buffer.from(AMF3.stringify(fromTagged(tagged, new Map())));
}

function parseAmf3At(bytes, position) {
  const [used, value] = AMF3.parse(new Uint8Array(bytes), position);
  return [position + used, value];
}

function parseAmf0At(bytes, position) {
  const [used, value] = AMF0.parse(new Uint8Array(bytes), position);
  return [position + used, value];
}

// A message body: one AMF3 value behind the switch marker, or a strict array of them (arguments).
function readBody(bytes, position) {
  if (bytes[position] === AVMPLUS) return parseAmf3At(bytes, position + 1);
  if (bytes[position] !== STRICT_ARRAY) throw new Error('body is neither AMF3 nor a strict array');
  const count = bytes.readUInt32BE(position + 1);
  let at = position + 5;
  const args = [];
  for (let i = 0; i < count; ++i) {
    if (bytes[at] !== AVMPLUS) throw new Error('argument is not AMF3');
    const [next, value] = parseAmf3At(bytes, at + 1);
    args.push(value);
    at = next;
  }
  return [at, args];
}

function readText(bytes, position) {
  const length = bytes.readUInt16BE(position);
  return [position + 2 + length, bytes.toString('utf8', position + 2, position + 2 + length)];
}

function decodeEnvelope(bytes) {
  let at = 0;
  const version = bytes.readUInt16BE(at);
  at += 2;
  const headers = [];
  for (let count = bytes.readUInt16BE(at), i = (at += 2, 0); i < count; ++i) {
    let name;
    [at, name] = readText(bytes, at);
    const mustUnderstand = bytes[at] !== 0;
    const length = bytes.readUInt32BE(at + 1);
    const [end, value] = parseAmf0At(bytes, at + 5);
    if (end - (at + 5) !== length) throw new Error(`header ${name} is ${end - at - 5} bytes, its length says ${length}`);
    headers.push({ name, mustUnderstand, value: toTagged(value) });
    at = end;
  }
  const messages = [];
  for (let count = bytes.readUInt16BE(at), i = (at += 2, 0); i < count; ++i) {
    let target;
    let response;
    [at, target] = readText(bytes, at);
    [at, response] = readText(bytes, at);
    const length = bytes.readUInt32BE(at);
    const [end, body] = readBody(bytes, at + 4);
    if (end - (at + 4) !== length) throw new Error(`body of ${target} is ${end - at - 4} bytes, its length says ${length}`);
    messages.push({ target, response, body: toTagged(body) });
    at = end;
  }
  if (at !== bytes.length) throw new Error(`${bytes.length - at} stray bytes`);
  return { version, headers, messages };
}

function text(value) {
  const bytes = Buffer.from(value, 'utf8');
  const length = Buffer.alloc(2);
  length.writeUInt16BE(bytes.length);
  return Buffer.concat([length, bytes]);
}

function withLength(bytes) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(bytes.length);
  return Buffer.concat([length, bytes]);
}

function u16(value) {
  const bytes = Buffer.alloc(2);
  bytes.writeUInt16BE(value);
  return bytes;
}

function encodeBody(message) {
  if (!message.arguments) return Buffer.concat([Buffer.from([AVMPLUS]), amf3Bytes(message.body)]);
  const count = Buffer.alloc(5);
  count[0] = STRICT_ARRAY;
  count.writeUInt32BE(message.body.length, 1);
  return Buffer.concat([count, ...message.body.map((arg) => Buffer.concat([Buffer.from([AVMPLUS]), amf3Bytes(arg)]))]);
}

function encodeEnvelope(envelope) {
  const parts = [u16(envelope.version), u16(envelope.headers.length)];
  for (const header of envelope.headers) {
    const value = Buffer.from(AMF0.stringify(fromTagged(header.value, new Map())));
    parts.push(text(header.name), Buffer.from([header.mustUnderstand ? 1 : 0]), withLength(value));
  }
  parts.push(u16(envelope.messages.length));
  for (const message of envelope.messages) {
    parts.push(text(message.target), text(message.response), withLength(encodeBody(message)));
  }
  return Buffer.concat(parts);
}

function answer(request) {
  switch (request.op) {
    case 'encode':
      return { hex: amf3Bytes(request.value).toString('hex') };
    case 'decode': {
      const bytes = Buffer.from(request.hex, 'hex');
      const [end, value] = parseAmf3At(bytes, 0);
      if (end !== bytes.length) throw new Error(`${bytes.length - end} stray bytes`);
      return { value: toTagged(value) };
    }
    case 'encodeEnvelope':
      return { hex: encodeEnvelope(request.envelope).toString('hex') };
    case 'decodeEnvelope':
      return { envelope: decodeEnvelope(Buffer.from(request.hex, 'hex')) };
    default:
      throw new Error(`unknown op ${request.op}`);
  }
}

const requests = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const answers = requests.map((request) => {
  try {
    return { ok: true, ...answer(request) };
  } catch (error) {
    return { ok: false, error: String(error && error.message) };
  }
});
process.stdout.write(JSON.stringify(answers));
