// The two open-source notices, carried in their own chunk of the
// application script and fetched the first time one is opened.
export type OpenSourceNotice = { key: "web" | "native"; load: () => Promise<string> };

const notices = () => import("virtual:corvane-open-source-notices");

export const OPEN_SOURCE_NOTICES: readonly OpenSourceNotice[] = [
  { key: "web", load: async () => (await notices()).webNotices },
  { key: "native", load: async () => (await notices()).nativeNotices },
];
