// A record set of the work seen through the RDF datasource, by batched calls of the script
// gateway: every question about many resources costs one round trip, whatever their number.
const kDataSource = "@ztreader.org/zt_rdfdatasource;2";
const kRdf = "@ztreader.org/rdf/rdf-service;1";
const kFind = "@ztreader.org/zt_find_service;3";
const kSource = "ztIXRDFDataSource";
export const kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

async function batch(calls) {
  if (!calls.length) return [];
  const answers = await lynCall(calls);
  if (!answers) throw new Error("no gateway");
  return answers;
}

function handleOf(answer) {
  return answer && answer.status === 0 ? Object.values(answer.out)[0] : null;
}

function failure(answer, what) {
  return new Error(what + ": " + (answer.error || "status " + answer.status));
}

export class Graph {
  constructor(source, prefix) {
    this.source = source;
    this.prefix = prefix;
    this.properties = new Map(); // URI -> resource handle, kept while the graph lives
  }

  // The graph of the record set opened by the find service with args; properties:
  // [[name, kind, target field, target prefix]].
  static async open(args, prefix, properties) {
    const [set, made] = await batch([
      { contract: kFind, service: true, interface: "ztIXFindService", method: "OpenRecordSet", args: [args] },
      { contract: kDataSource, interface: kSource },
    ]);
    if (set.status !== 0) throw failure(set, args);
    if (made.status !== 0) throw failure(made, kDataSource);
    const source = made.handle;
    const recordSet = handleOf(set);
    const answers = await batch(
      [{ handle: source, interface: kSource, method: "Init", args: [recordSet, prefix, "all"] }]
        .concat(properties.map((p) => ({ handle: source, interface: kSource, method: "DeclareProperty", args: p })))
        .concat([{ release: recordSet }])
    );
    const wrong = answers.find((answer) => answer.status !== 0);
    if (wrong) throw failure(wrong, args);
    return new Graph(source, prefix);
  }

  // Resource handles of the graph's URIs (the prefix added).
  async resources(names) {
    const answers = await batch(names.map((name) => resource(this.prefix + name)));
    return answers.map(handleOf);
  }

  async property(uris) {
    const missing = [...new Set(uris.filter((uri) => !this.properties.has(uri)))];
    const answers = await batch(missing.map(resource));
    missing.forEach((uri, i) => this.properties.set(uri, handleOf(answers[i])));
    return uris.map((uri) => this.properties.get(uri));
  }

  // The first target of each source for its property URI (one per source, or one for all).
  async firstTargets(sources, uris) {
    const properties = await this.property(Array.isArray(uris) ? uris : sources.map(() => uris));
    const enumerators = (
      await batch(sources.map((s, i) => this.call("GetTargets", [s, properties[i], true])))
    ).map(handleOf);
    const answers = await batch(
      enumerators.flatMap((e) =>
        e ? [{ handle: e, interface: "nsISimpleEnumerator", method: "GetNext", args: [] }, { release: e }] : []
      )
    );
    let next = 0;
    return enumerators.map((e) => (e ? handleOf(answers[(next++) * 2]) : null));
  }

  // The single target of each source for the declared property name.
  async targets(sources, name) {
    const [property] = await this.property([this.prefix + name]);
    return (await batch(sources.map((s) => this.call("GetTarget", [s, property, true])))).map(handleOf);
  }

  call(method, args) {
    return { handle: this.source, interface: kSource, method: method, args: args };
  }
}

function resource(uri) {
  return { contract: kRdf, service: true, interface: "nsIRDFService", method: "GetResource", args: [uri] };
}

// The values of literals or resources (iface "nsIRDFLiteral" or "nsIRDFResource"), each handle
// released; "" for a missing one.
export async function values(handles, iface) {
  const live = handles.filter((h) => h !== null);
  const answers = await batch(
    live.flatMap((h) => [{ handle: h, interface: iface, get: "Value" }, { release: h }])
  );
  let next = 0;
  return handles.map((h) => (h === null ? "" : handleOf(answers[(next++) * 2]) || ""));
}

export function release(handles) {
  const live = handles.filter((h) => h !== null);
  if (live.length) lynCall(live.map((h) => ({ release: h })));
}
