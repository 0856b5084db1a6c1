/// <reference types="vitest/config" />
import { defineConfig } from 'vite';

// The page is served by the program from its own origin; every asset keeps the
// "<name>-<hash>.<ext>" name that the built-in asset table is keyed by.
export default defineConfig({
  base: './',
  oxc: { jsx: { runtime: 'automatic', importSource: 'preact' } },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: false,
    target: 'es2022',
  },
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'unidade',
          include: ['src/**/*.test.ts', 'src/**/*.test.tsx'],
          environment: 'node',
          testTimeout: 30_000,
        },
      },
      {
        extends: true,
        test: {
          name: 'navegador',
          include: ['testes/navegador/**/*.test.ts'],
          // Each test starts its own Chromium and command driver: a few files at a time keep a
          // busy machine from turning slowness into time-outs.
          testTimeout: 120_000,
          hookTimeout: 120_000,
          fileParallelism: true,
          maxWorkers: 4,
        },
      },
    ],
  },
});
