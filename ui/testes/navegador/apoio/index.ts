export * from './pagina';
export * from './listas';
export { POLITICA, servir } from './servidor';
export { iniciar_programa, COMANDOS, RAIZ, PASTA_UI } from './programa';
