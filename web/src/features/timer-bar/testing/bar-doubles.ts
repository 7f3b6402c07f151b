// What the bar's tests stand in for the service and the engine's stop. No
// imports, so the mock factories can load it before anything they replace.
export const service = { posts: [] as Array<{ path: string; body: unknown }>, celebrations: [] as unknown[] };
export const order = [] as string[];

export async function apiClientDouble<T extends { apiClient: object }>(real: T): Promise<T> {
  return {
    ...real,
    apiClient: {
      ...real.apiClient,
      post: async (path: string, body: unknown) => {
        service.posts.push({ path, body });
        return path === "/goals/refresh-progress" ? { celebrations: service.celebrations } : null;
      },
    },
  };
}

export const startTrackingDouble = () => ({
  startTimerEngine: () => undefined,
  stopTimerEngine: async () => void order.push("stop engine"),
  isTimerEngineStarted: () => true,
});
