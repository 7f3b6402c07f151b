// Unit tests reach no service. A request no fake HTTP layer answers used to go
// out over the page's fetch to the default service address, and wherever a
// service double happened to listen there (the real-window checks run one
// beside the units) its answer changed what the test saw. Such a request now
// fails at once, as it does when nothing listens, with the address named.
const guarded = Symbol.for("corvane.unit-tests.no-network");
type Guarded = typeof fetch & { [guarded]?: true };

if (!(globalThis.fetch as Guarded | undefined)?.[guarded]) {
  const pageFetch = globalThis.fetch?.bind(globalThis);
  const noService = ((input: RequestInfo | URL, init?: RequestInit) => {
    const url = typeof input === "string" ? input : input instanceof URL ? input.href : input.url;
    if (/^(https?|wss?):/i.test(url) || !pageFetch) {
      return Promise.reject(new TypeError(`unit tests reach no service: ${url}`));
    }
    return pageFetch(input, init);
  }) as Guarded;
  noService[guarded] = true;
  globalThis.fetch = noService;
}
