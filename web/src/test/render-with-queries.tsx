// Renders what a test shows the way the app frames it: inside a fresh query
// client that does not retry (so a failed read shows its error at once),
// and, for pages and dialogs that link or read the address, inside a router
// at `at` ("/" unless told).
import { QueryClient, QueryClientProvider, type DefaultOptions } from "@tanstack/react-query";
import { render, type RenderResult } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router";

export type QueryRenderOptions = { queries?: DefaultOptions["queries"] };

export function renderWithQueries(node: ReactNode, options: QueryRenderOptions = {}): RenderResult {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, ...options.queries } } });
  return render(<QueryClientProvider client={client}>{node}</QueryClientProvider>);
}

export function renderRouted(node: ReactNode, options: QueryRenderOptions & { at?: string } = {}): RenderResult {
  const entries = options.at === undefined ? undefined : [options.at];
  return renderWithQueries(<MemoryRouter initialEntries={entries}>{node}</MemoryRouter>, options);
}
