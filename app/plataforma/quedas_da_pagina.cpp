/*
 * Keeps the recent ends in time order, dropping from the front those INTERVALO or more older than
 * the newest.
 */
#include "app/plataforma/quedas_da_pagina.h"

namespace lumora::plataforma {

bool QuedasDaPagina::registrar(Instante instante) {
  recentes_.push_back(instante);
  while (instante - recentes_.front() >= INTERVALO) recentes_.pop_front();
  return recentes_.size() >= LIMITE;
}

}  // namespace lumora::plataforma
