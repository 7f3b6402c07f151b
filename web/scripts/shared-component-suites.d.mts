export function sharedComponentSuites(root: string): { shared: string[]; apart: string[]; sharedLogic: string[] };
