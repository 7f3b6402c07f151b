// The attribution signals' query key: their page is still to come.
export const attributionSignalKeys = { all: ["attributionSignals"] } as const;
